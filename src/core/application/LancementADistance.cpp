/*
 * Answers whether the running program, or the file it was first started from, lies on a network
 * drive.
 */
#include "core/application/LancementADistance.h"

#include "core/options/OptionsLibrairies.h"
#include "core/systeme/Disques.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/systeme/Path.h"

bool TSingletonLancementADistance::EstLanceSurDisqueDistant() {
    // The option is tested first, so a simulated remote start skips the drive test.
    return OptionsLibrairies.LancementADistance.Simuler ||
           TKvPartition::EstDisqueDistant(TPath::CheminExecutable());
}

bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() {
    QString original;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("ExeOriginal"), original))
        return OptionsLibrairies.LancementADistance.Simuler ||
               TKvPartition::EstDisqueDistant(original);
    return EstLanceSurDisqueDistant();
}
