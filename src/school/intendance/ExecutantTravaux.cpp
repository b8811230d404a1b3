/*
 * Links work requests to the individuals who carry them out, and works out which states an
 * individual may give to a selection of requests. Lookups by request or by executor use this
 * table's indexes, while the queries involving states also read the requests table. EtatsAutorises
 * starts from the four states and removes those that some request rules out, combining the
 * executor rows with the transition rules of EvaluerChangementEtat and ChangementEtatPermis.
 */
#include "school/intendance/ExecutantTravaux.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiExecutantTravaux_Base::TXiExecutantTravaux_Base(TXiDemandeTravaux &ADemandes,
                                                   TXiPersonnel &APersonnels,
                                                   TXiPersonnelHistorique &APersonnelsHisto)
    : TXiClientServeur(u"TXiExecutantTravaux"_s), FDemandes(ADemandes), FPersonnels(APersonnels),
      FPersonnelsHisto(APersonnelsHisto) {
    FIndexDemandeExecutant =
        CreerIndex(true, {u"NumeroDemandeTravaux"_s, u"GenreExecutant"_s, u"NumeroExecutant"_s});
    FIndexGenreDemandeExecutant =
        CreerIndex(false, {u"GenreExecutant"_s, u"NumeroDemandeTravaux"_s, u"NumeroExecutant"_s});
    // Leaves the request out, so that genre and number alone find all the rows of an individual.
    FIndexExecutant = CreerIndex(false, {u"GenreExecutant"_s, u"NumeroExecutant"_s});
    Referencements().ProposerIndex(*FIndexDemandeExecutant);
    Referencements().ProposerIndex(*FIndexExecutant);
}

void TXiExecutantTravaux_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDemandeTravaux"_s}, &FDemandes, false);
    DeclarerReferenceAuteur(*this, u"NumeroExecutant"_s, u"GenreExecutant"_s, false);
}

uint32_t TXiExecutantTravaux::NumeroExecutant(uint32_t ADemande, TypeGenreIndividuAuteur AGenre,
                                              uint32_t AExecutant) const {
    // Positional: Ident, request, genre, executor. Ident is not a key column, so its 0 is ignored.
    const TypeExecutantTravaux cle{0, ADemande, AGenre, AExecutant};
    return FIndexDemandeExecutant->NumeroDeCle(&cle);
}

TCardinalDynArray TXiExecutantTravaux::ExecutantsDeDemande(uint32_t ADemande) const {
    // Only the request column is compared, so executors of every genre are returned.
    return NumerosDeChamp(*FIndexDemandeExecutant, &TypeExecutantTravaux::NumeroDemandeTravaux,
                          ADemande, 1);
}

TCardinalDynArray TXiExecutantTravaux::ExecutionsDeExecutant(uint32_t AExecutant,
                                                             TypeGenreIndividuAuteur AGenre) const {
    const TypeExecutantTravaux cle{0, 0, AGenre, AExecutant};
    return FIndexExecutant->NumerosDeCle(&cle);
}

uint32_t TXiExecutantTravaux::EstExecutantDeDemande(uint32_t ADemande,
                                                    const TypeIndividuAuteur &AExecutant) const {
    return NumeroExecutant(ADemande, AExecutant.Genre, AExecutant.Numero);
}

TypeEnsembleCardinal
TXiExecutantTravaux::DemandesDeExecutant(const TypeIndividuAuteur &AExecutant) const {
    TypeEnsembleCardinal r;
    // Turns the individual's executor rows into the numbers of the requests they point to.
    for (const uint32_t n : ExecutionsDeExecutant(AExecutant.Numero, AExecutant.Genre))
        r.Add(Get(n)->NumeroDemandeTravaux);
    return r;
}

TypeEnsembleCardinal
TXiExecutantTravaux::DemandesDeExecutantDansEtats(const TypeIndividuAuteur &AExecutant,
                                                  const TypeEnsembleEtatsAvancement &AEtats) const {
    TypeEnsembleCardinal r = DemandesDeExecutant(AExecutant);
    // Keeps what both sets share: requests {3, 7, 9} of the individual and {7, 9, 12} in the
    // wanted states give {7, 9}.
    r.Intersect(FDemandes.DemandesDansEtats(AEtats));
    return r;
}

TypeEtatAvancementDynArray
TXiExecutantTravaux::EtatsAutorises(const TCardinalDynArray &ADemandes,
                                    const TypeIndividuAuteur &AExecutant) const {
    // Settled before any request is read, so other genres get nothing even for an empty ADemandes,
    // whereas these two genres then get all four states.
    if (AExecutant.Genre != GIA_Administratif && AExecutant.Genre != GIA_Personnel) return {};
    const TypeEtatAvancementDynArray tous = TousLesEtats();
    TypeEnsembleEtatsAvancement permis = EnsembleDEtats(tous);
    for (const uint32_t demande : ADemandes) {
        const TypeDemandeTravaux *d = FDemandes.Get(demande);
        if (!d) continue;
        // The answer must hold for every request at once, so a single one the staff member does
        // not execute empties it. States are only ever removed, so the remaining requests cannot
        // change the result.
        if (AExecutant.Genre == GIA_Personnel && !EstExecutantDeDemande(demande, AExecutant)) {
            permis.Vider();
            break;
        }
        const bool avecExecutants = !ExecutantsDeDemande(demande).isEmpty();
        for (const TypeEtatAvancement s : tous) {
            // TE_Non removes the state outright. TE_Inconnu removes it only when
            // ChangementEtatPermis refuses it too, the target is requested or refused, and the
            // request has executors. An accepted request with executors thus keeps accepted and
            // done; without executors it keeps all four. A damaged current state gives TE_Non for
            // each of the four, which leaves nothing.
            const Type3Etats evaluation = EvaluerChangementEtat(d->Etat, s);
            if (evaluation == TE_Non ||
                (evaluation == TE_Inconnu && !ChangementEtatPermis(d->Etat, s) &&
                 (s == tea_Demande || s == tea_Refuse) && avecExecutants))
                permis.Exclure(s);
        }
    }
    // Going through tous again yields the remaining states in ordinal order.
    TypeEtatAvancementDynArray r;
    for (const TypeEtatAvancement s : tous)
        if (permis.Contient(s)) r.append(s);
    return r;
}
