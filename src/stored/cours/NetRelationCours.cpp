#include "stored/cours/NetRelationCours.h"

#include "stored/cours/NetCours.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetRelationCours, RS_PereInvalide, "Cours père invalide : %d")

namespace {

constexpr TReferenceVuz<TypeRelationCours, TypeNetRelationCours> KReferencesRelationCours[] = {
    {&TypeRelationCours::NumeroCoursPere, &TypeNetRelationCours::IdentCoursPere,
     &TableVuz<&TBaseViVur::XiCours>, true},
    {&TypeRelationCours::NumeroCoursFils, &TypeNetRelationCours::IdentCoursFils,
     &TableVuz<&TBaseViVur::XiCours>, true}};

// Whether the relation ANumero may give its child its father: the child is not its own
// father, fathers no other relation, and no other relation names it.
bool PereAdmis(const TXiRelationCours &ARelations, uint32_t ANumero,
               const TypeRelationCours &ARelation) {
    if (ARelation.NumeroCoursPere == ARelation.NumeroCoursFils) return false;
    if (ARelations.NombreFilsDuPere(ARelation.NumeroCoursFils) != 0) return false;
    const uint32_t premiere = ARelations.RelationDuFils(ARelation.NumeroCoursFils);
    return premiere == 0 || premiere == ANumero;
}

// The child of the relation ANumero takes its father. False when the relation is refused; a
// relation or a child that does not exist changes nothing. While the file is read the row is
// written back unchecked (no command is due); in memory through the course table's checked
// change, which its stored form records.
bool DonnerPere(TBaseViVur *ABase, uint32_t ANumero, bool AEnLecture) {
    if (!ABase || !ABase->XiRelationCours || !ABase->XiCours) return true;
    const TypeRelationCours *relation = ABase->XiRelationCours->Get(ANumero);
    if (!relation) return true;
    if (!PereAdmis(*ABase->XiRelationCours, ANumero, *relation)) return false;
    TXiCours &cours = *ABase->XiCours;
    const TypeCours *fils = cours.Get(relation->NumeroCoursFils);
    if (!fils || fils->NumeroCoursPere == relation->NumeroCoursPere) return true;
    TypeCours r = *fils;
    r.NumeroCoursPere = relation->NumeroCoursPere;
    if (AEnLecture)
        cours.ModifierArticle(relation->NumeroCoursFils, &r);
    else
        cours.Modifier(relation->NumeroCoursFils, r);
    return true;
}

} // namespace

void TNetRelationCours::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetRelationCours &ANet,
                                           TypeRelationCours &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesRelationCours);
    // A second relation of one child: the table's unique child index refuses it; the child is
    // named here, where the row is still known (a replayed change of the relation itself is
    // no second one).
    const TBaseViVur *b = BaseViVur();
    const uint32_t autre = b && b->XiRelationCours && AArticle.NumeroCoursFils != 0
                               ? b->XiRelationCours->RelationDuFils(AArticle.NumeroCoursFils)
                               : 0;
    if (autre && b->XiRelationCours->IdentDeNumero(autre) != ANet.Ident)
        AjouterErreurDeserialisation(
            this, AErreurs,
            Format(ChargerChaineRessourceTraduite(NetRelationCours_RS_PereInvalide),
                   AArticle.NumeroCoursFils));
}

void TNetRelationCours::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationCours &AArticle,
                                         TypeNetRelationCours &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesRelationCours);
}

TPtr<IErreur> TNetRelationCours::AvantLectureTable() {
    FFilsRefuses.clear();
    return TNetViVurType::AvantLectureTable();
}

TPtr<IErreur> TNetRelationCours::ApresLectureArticle(const void *, uint32_t ANumero,
                                                     const void *AArticle) {
    if (DonnerPere(BaseViVur(), ANumero, true)) return {};
    const auto *relation = static_cast<const TypeRelationCours *>(AArticle);
    FFilsRefuses.insert(relation->NumeroCoursFils);
    TPtr<IErreur> erreurs;
    AjouterErreurDeserialisation(
        this, erreurs,
        Format(ChargerChaineRessourceTraduite(NetRelationCours_RS_PereInvalide),
               relation->NumeroCoursFils));
    return erreurs;
}

TPtr<IErreur> TNetRelationCours::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    CoursLus::ReparerPeres(*this, erreurs, FFilsRefuses);
    AjouterErreurFille(TNetViVurType::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

void TNetRelationCours::ApresCreationArticle(uint32_t ANumero) {
    DonnerPere(BaseViVur(), ANumero, false);
    TNetViVurType::ApresCreationArticle(ANumero);
}

void TNetRelationCours::ApresModificationArticle(uint32_t ANumero) {
    DonnerPere(BaseViVur(), ANumero, false);
    TNetViVurType::ApresModificationArticle(ANumero);
}

TNetXi *TInstanciateurRelationCours::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationCours>(), TXiRelationCours::ClassType(),
                               QStringLiteral("RELATIONCOURS"), TypeVersion(), ATaille, AOption,
                               false);
}
