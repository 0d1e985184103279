/*
 * The flag's old value goes into after_ before the body raises it; the destructor then writes
 * after_ back.
 */
#include "shell/LoadingGuard.h"

#include "shell/SharedState.h"

LoadingGuard::LoadingGuard(SharedState& shared, Afterwards afterwards)
    : LoadingGuard(shared.loading, afterwards) {}

LoadingGuard::LoadingGuard(bool& flag, Afterwards afterwards)
    : flag_(flag), after_(afterwards == Afterwards::Restore && flag) {
    flag_ = true;
}

LoadingGuard::~LoadingGuard() {
    flag_ = after_;
}
