/*
 * Keeps a pupil's own part of a class in step with his class rows, and lets a batch of changes put
 * that work off. ReconstruirePartieEleve reads the class rows, compares them with the part's rows
 * and, on a difference, deletes and rewrites the latter. The opening, closing and suspending calls
 * share two process-wide values, the waiting set and the flag. A pupil in the set is passed over
 * by the rebuild until the closing call takes him out, so each effective opening needs its
 * closing.
 */
#include "services/eleves/PartiesEleve.h"

#include "services/contrats/ServicePartieDeClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include "data/base/ServicesBase.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <utility>

TAV_RESSOURCE(AuxServiceVuz_GAPEleve, RS_ClasseNonPartitionnee,
              "La classe n'est pas partionnée à l'élève.")

namespace {

using G = TypeGenreRessource;
using TIntervalles = QList<std::pair<TDateTime, TDateTime>>;

// The process's pending pupils and the suspension flag: the bases live on one thread.
TypeEnsembleCardinal &ElevesEnAttente() {
    // Built at the first call and kept until the process ends, so callers reach the same set
    // through the returned reference.
    static TypeEnsembleCardinal r;
    return r;
}
bool &Suspendue() {
    static bool r = false;
    return r;
}

// The pairs are sorted by start, then by end, so two lists can be compared with == whatever order
// the rows were read in.
TIntervalles Intervalles(const TXiRelationRessourceEleve &ARelations,
                         const TCardinalDynArray &ANumeros) {
    TIntervalles r;
    for (const uint32_t n : ANumeros) {
        const TypeRelationRessourceEleve &e = ARelations.GetExistant(n);
        r.append({e.DateDebut, e.DateFin});
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

void ReconstruirePartieEleve(TBaseViVur &ABase, uint32_t AClasse, uint32_t AEleve) {
    const uint32_t partition = ABase.XiPartition->PartitionEleveDeLaClasse(AClasse);
    // Tested before the waiting set: a class without this partition is refused even for a waiting
    // pupil.
    if (partition == 0)
        throw EErreurRessourceGAPEleve(
            ChargerChaineRessourceTraduite(AuxServiceVuz_GAPEleve_RS_ClasseNonPartitionnee));
    if (ElevesEnAttente().Contains(AEleve)) return;

    TXiRelationRessourceEleve &relations = *ABase.XiRelationRessourceEleve;
    const TIntervalles classe =
        Intervalles(relations, relations.RelationsDEleveEtRessource(AEleve, G::Classe, AClasse));
    uint32_t partie = ABase.XiPartieDeClasse->PartieEleveDeLaClasse(AClasse, AEleve);
    const TCardinalDynArray lignes =
        partie == 0 ? TCardinalDynArray()
                    : relations.RelationsDEleveEtRessource(AEleve, G::PartieDivision, partie);
    // Rewriting is avoided when the dates already agree: class rows 1 to 10 and 20 to 30 against
    // part rows with the same two pairs change nothing.
    if (partie != 0 && Intervalles(relations, lignes) == classe) return;

    const TPtr<IServicePartieDeClasse> parties = DonnerService<IServicePartieDeClasse>(ABase);
    if (!lignes.isEmpty()) relations.Supprimer(lignes);
    if (classe.isEmpty()) {
        // His rows went first, so the part leaves no pupil behind.
        if (partie != 0)
            parties->SupprimerTableau(std::span<const uint32_t>(&partie, 1), {}, {},
                                      OOT_AnnulerSiErreur);
        ABase.RequetesPartiesLiees->InvaliderClasse(AClasse);
        return;
    }
    // The number of the new part comes back in partie, which the rows below use. Trimming drops
    // the joining space when one of the two names is empty.
    if (partie == 0) {
        const TypeEleve &eleve = ABase.XiEleve->GetExistant(AEleve);
        parties->CreerParGenerationAuto((eleve.Nom + u' ' + eleve.Prenom).trimmed(), AClasse,
                                        partition, GAPEleve, AEleve, partie);
    }
    for (const auto &[debut, fin] : classe) {
        TypeRelationRessourceEleve r = relations.Defaut();
        r.GenreRessource = G::PartieDivision;
        r.NumeroRessource = partie;
        r.NumeroEleve = AEleve;
        r.DateDebut = debut;
        r.DateFin = fin;
        relations.Creer(r);
    }
    ABase.RequetesPartiesLiees->InvaliderClasse(AClasse);
}

void InvaliderPartiesLieesDeLaPartie(TBaseViVur &ABase, uint32_t APartie) {
    const uint32_t classe = ABase.XiPartieDeClasse->GetNumeroClasse(APartie);
    if (classe != 0) ABase.RequetesPartiesLiees->InvaliderClasse(classe);
}

void OuvrirResynchronisationEleves(std::span<const uint32_t> AEleves) {
    if (Suspendue()) return;
    ElevesEnAttente().Add(AEleves);
}

void FermerResynchronisationEleves(TBaseViVur &ABase, std::span<const uint32_t> AEleves) {
    if (Suspendue()) return;
    for (const uint32_t eleve : AEleves) {
        // He leaves the set before the rebuild, which would otherwise return at once. A pupil no
        // longer in it, listed twice or already closed by an inner bracket, is not rebuilt again.
        if (!ElevesEnAttente().Remove(eleve)) continue;
        // The partition is tested first because the rebuild throws for a class that has none.
        for (const uint32_t classe : ABase.XiClasse->EnsembleNumerosClassesReelles())
            if (ABase.XiPartition->PartitionEleveDeLaClasse(classe) != 0)
                ReconstruirePartieEleve(ABase, classe, eleve);
    }
}

void SuspendreResynchronisationEleves(bool ASuspendre) { Suspendue() = ASuspendre; }

bool EleveEnAttenteDeResynchronisation(uint32_t AEleve) {
    return ElevesEnAttente().Contains(AEleve);
}
