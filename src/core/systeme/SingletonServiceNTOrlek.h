#pragma once

// Whether this process runs as one of the family's services: started with the -svc switch
// under the service manager (systemd gives each of its units' processes INVOCATION_ID). The
// single seat answers false.
class TSingletonServiceNTOrlek {
public:
    static bool EstLance();
};
