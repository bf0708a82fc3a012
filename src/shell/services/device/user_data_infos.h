#pragma once

#include "shell/core/singletons/singleton.h"

namespace Dravix::Shell {

/// Notes, on first use, the version of the app that the user played first.
class UserDataInfos final : public Singleton<UserDataInfos> {
public:
    static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

    UserDataInfos() { SaveFirstVersionPlayed(); }

    bool IsFirstSession = false;  ///< It was this run that made the note.

    void SaveFirstVersionPlayed();
};

}  // namespace Dravix::Shell
