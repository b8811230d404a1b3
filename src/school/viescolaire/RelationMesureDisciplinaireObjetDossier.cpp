/*
 * Links disciplinary measures to dossier objects so that each side can be found from the other. A
 * measure is identified by genre and number together. The Relations methods search one of the two
 * indexes created in the constructor and return row numbers; ObjetsDossierDeMesure and
 * MesuresDObjetDossier call them, then fetch each row and collect the number at its other end.
 */
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationMesureDisciplinaireObjetDossier;

TXiRelationMesureDisciplinaireObjetDossier::TXiRelationMesureDisciplinaireObjetDossier(
    TXiDossier &ADossiers, TXiClientServeur_ &AIncidents, TXiObjetDossier &AObjets,
    TXiPunition &APunitions, TXiSanction &ASanctions)
    : TXiClientServeur(u"TXiRelationMesureDisciplinaireObjetDossier"_s), FDossiers(ADossiers),
      FIncidents(AIncidents), FObjets(AObjets), FPunitions(APunitions), FSanctions(ASanctions) {
    // Unique on the full triple: measure 6 of one genre may be linked to objects 2 and 3, but once
    // to each.
    FIndexMesure = CreerIndex(true, {u"GenreMesureDisciplinaire"_s,
                                     u"NumeroMesureDisciplinaire"_s, u"NumeroObjetDossier"_s});
    FIndexObjet = CreerIndex(false, {u"NumeroObjetDossier"_s, u"GenreMesureDisciplinaire"_s});
    // Each index must exist before it is offered, since its pointer is dereferenced here.
    Referencements().ProposerIndex(*FIndexMesure);
    Referencements().ProposerIndex(*FIndexObjet);
}

void TXiRelationMesureDisciplinaireObjetDossier::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroObjetDossier"_s}, &FObjets, false);
    // A measure number has meaning within its genre, so this reference is resolved through the
    // genre column, while the object column points to one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenreMesureDisciplinaire>(), false,
                                  {u"NumeroMesureDisciplinaire"_s}, u"GenreMesureDisciplinaire"_s,
                                  false);
}

TCardinalDynArray
TXiRelationMesureDisciplinaireObjetDossier::RelationsDeMesure(
    uint32_t AMesure, TypeGenreMesureDisciplinaire AGenre) const {
    TypeRelation cle{};
    cle.GenreMesureDisciplinaire = AGenre;
    cle.NumeroMesureDisciplinaire = AMesure;
    // Matches genre and number and leaves the object free; its zero in the key is not compared.
    return FIndexMesure->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationMesureDisciplinaireObjetDossier::RelationsDObjetDossier(uint32_t AObjet) const {
    // With 1 the genre is left free, so an object's rows come grouped by genre.
    return NumerosDeChamp(*FIndexObjet, &TypeRelation::NumeroObjetDossier, AObjet, 1);
}

TCardinalDynArray TXiRelationMesureDisciplinaireObjetDossier::RelationsDObjetDossierEtGenre(
    uint32_t AObjet, TypeGenreMesureDisciplinaire AGenre) const {
    TypeRelation cle{};
    cle.NumeroObjetDossier = AObjet;
    cle.GenreMesureDisciplinaire = AGenre;
    // No count is given because both fields of this index are filled.
    return FIndexObjet->NumerosDeCle(&cle);
}

TypeEnsembleCardinal TXiRelationMesureDisciplinaireObjetDossier::ObjetsDossierDeMesure(
    uint32_t AMesure, TypeGenreMesureDisciplinaire AGenre) const {
    // Stays empty when the measure has no rows; the unique key means no object is added twice.
    TypeEnsembleCardinal resultat;
    for (const uint32_t n : RelationsDeMesure(AMesure, AGenre))
        resultat.Add(Get(n)->NumeroObjetDossier);
    return resultat;
}

TypeEnsembleCardinal TXiRelationMesureDisciplinaireObjetDossier::MesuresDObjetDossier(
    uint32_t AObjet, TypeGenreMesureDisciplinaire AGenre) const {
    TypeEnsembleCardinal resultat;
    // Rows of a single genre are read, because the set keeps bare numbers and could not tell
    // measure 6 of one genre from measure 6 of another.
    for (const uint32_t n : RelationsDObjetDossierEtGenre(AObjet, AGenre))
        resultat.Add(Get(n)->NumeroMesureDisciplinaire);
    return resultat;
}
