// Stand-in for the session's input exchange until it is built: starting a session binds nothing.
#include "net/network_base.h"

void CNetworkBase::StartSession(CInputManager*, CProfile*, CProfile*) {}
