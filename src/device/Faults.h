// The ways a test can make the services misbehave. A fault applies to the requests made while it is set.
#pragma once

namespace device {

struct Fault {
    /// The request is answered with a failure.
    bool fail = false;
    /// The request is lost: nothing happens and nothing answers.
    bool never = false;
    /// The answer comes this much later on the device's clock.
    double delaySeconds = 0;
};

struct Faults {
    /// The network is reported unreachable.
    bool offline = false;
    Fault storeInitialize;
    /// From the moment the player agrees to buy.
    Fault purchase;
    /// Between the payment and its delivery. Failed or lost, the purchase is still delivered at the next start.
    Fault delivery;
    Fault advertLoad;
    Fault advertShow;
    Fault signIn;
    Fault cloudOpen;
    Fault cloudRead;
    Fault cloudCommit;
    Fault achievement;
};

}  // namespace device
