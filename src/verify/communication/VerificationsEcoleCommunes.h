#pragma once

class TVerificateurTable;

// The school's checks appended to the common verifiers once they are registered: the
// recipient and target of sent letters and SMS, the main header, the single reference of
// external files. A verifier of any other table is left as it is. The base verifier calls
// it on each verifier it registered, after their own checks.
void AjouterVerificationsEcoleCommunes(TVerificateurTable &AVerificateur);
