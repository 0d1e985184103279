#include "shell/LoadingGuard.h"

#include "shell/SharedState.h"

LoadingGuard::LoadingGuard(SharedState& shared, Afterwards afterwards)
    : flag_(shared.loading), after_(afterwards == Afterwards::Restore && shared.loading) {
    flag_ = true;
}

LoadingGuard::~LoadingGuard() {
    flag_ = after_;
}
