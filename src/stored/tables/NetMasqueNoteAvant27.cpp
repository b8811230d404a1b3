/*
 * Turns each stored mask into the value of the mark it refers to, through a service of the base,
 * without keeping the mask row itself. Transmettre obtains the service, finds the mark, then
 * writes the value given by ValeurDuMasque.
 */
#include "stored/tables/NetMasqueNoteAvant27.h"

#include "school/notation/NoteDEleve.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <bit>

TAV_RESSOURCE(NetMasqueNoteAvant27, RS_Refus_D, "Impossible de convertir le masque pour la note %d")

TypeNote TNetMasqueNoteAvant27_0_0::ValeurDuMasque(TypeNote AMasque) {
    // Compares bits, not values: these patterns are NaNs as doubles, and a NaN equals nothing.
    // 0xFFF8000000000010 becomes 0x7FF8000000000010, with only the sign bit cleared.
    switch (std::bit_cast<uint64_t>(AMasque)) {
    case 0xFFF8000000000010u: return std::bit_cast<TypeNote>(uint64_t{0x7FF8000000000010u});
    case 0xFFF8000000000011u: return std::bit_cast<TypeNote>(uint64_t{0x7FF8000000000011u});
    default: return std::bit_cast<TypeNote>(uint64_t{0xFFF8000000000000u});
    }
}

void TNetMasqueNoteAvant27_0_0::Transmettre(TPtr<IErreur> &AErreurs,
                                            const TypeNetMasqueNoteAvant27_0_0 &ANet) {
    // Service() also yields nothing when there is no base, so b needs no test below.
    const TPtr<IModificationValeurNoteDEleve> service = Service();
    if (!service) return;
    const TBaseViVur *b = BaseViVur();
    const uint32_t note =
        TraduireIdentEnNumero(b->XiNoteDEleve, ANet.IdentNoteDEleve, true, this, AErreurs);
    // Stops before the service is given a number that was not found.
    if (AErreurs) return;
    try {
        service->ModifierValeur(note, ValeurDuMasque(ANet.Masque), false, true);
    } catch (const std::exception &) {
        AjouterErreurFille(
            NouvelleErreur(
                Format(ChargerChaineRessourceTraduite(NetMasqueNoteAvant27_RS_Refus_D), note)),
            AErreurs);
    }
}

TNetXi *TInstanciateurMasqueNoteAvant27::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    const TypeVersion v = ABase.VersionBase();
    // Two bounds: 25 gets no class, 26 gets it, 27 none again.
    return ABase.CreerNetTable(
        v < TypeVersion{26} ? TClasseNetXi{} : ClasseObsolete<TNetMasqueNoteAvant27_0_0>(v, {27}),
        nullptr, QStringLiteral("MASQUENOTE"), TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
