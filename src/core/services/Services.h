#pragma once

// The start-up of the service runtime: registers its serialisable classes (parameter
// serialisers, results, proxies, exceptions) and its described interfaces, so that they
// read back from streams. Called by InitialiserCore after the serialisation.
void InitialiserServices();
