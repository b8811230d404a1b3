/*
 * Converts forecast services between their stored form, where links are identifiers, and their
 * in-memory form, where links are row numbers. Plain values are copied and links go through a
 * translation that receives the error list. The father is the special case: during a file load the
 * conversion leaves it at 0, then the hook run after the row is read points the service at itself,
 * and the relation rows read later set the real fathers. A modification command skips that detour
 * and translates the father it names.
 */
#include "stored/cours/NetServicePrevisionnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/ClassePrev.h"

#include "data/net/NetBase.h"

// Fills the record field by field. The boolean given to each translation tells whether the link is
// required: true for the class and the subject, false for the others. AFlag matters only for the
// father.
void TNetServicePrevisionnel::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetServicePrevisionnel &ANet,
                                                 TypeServicePrevisionnel &AArticle, uint8_t AFlag) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.EstPere = ANet.EstPere;
    AArticle.EstRegroupement = ANet.EstRegroupement;
    AArticle.Desactive = ANet.Desactive;
    AArticle.NombreDeFils = ANet.NombreDeFils;
    // Without a base the translation receives a null table, so the same call is made in either
    // case; this pattern is repeated for each link below.
    AArticle.NumeroAlignementMatiere =
        TraduireIdentEnNumero(b ? b->XiAlignementMatierePrevisionnel : nullptr,
                              ANet.IdentAlignementMatiere, false, this, AErreurs);
    AArticle.NumeroDiscipline = TraduireIdentEnNumero(b ? b->XiDiscipline : nullptr,
                                                      ANet.IdentDiscipline, false, this, AErreurs);
    AArticle.NumeroClassePrev = TraduireIdentEnNumero(b ? b->XiClassePrev : nullptr,
                                                      ANet.IdentClassePrev, true, this, AErreurs);
    AArticle.NumeroMatiere =
        TraduireIdentEnNumero(b ? b->XiMatiere : nullptr, ANet.IdentMatiere, true, this, AErreurs);
    // A file's father may name a service read after this one: the relations give it back.
    if (AFlag != GenreCommandeModification && NetBase() &&
        NetBase()->AEtat(EtatNetBaseChargement)) {
        // Replaces the stored flag copied above, and the stored father is not consulted at all. A
        // son stored with EstPere false and father 12 leaves here with EstPere true and father 0,
        // the exact pair ApresLectureArticle looks for. Both assignments are needed: with EstPere
        // false the hook would leave the service without a father.
        AArticle.EstPere = true;
        AArticle.NumeroServicePere = 0;
    } else {
        // Reached by a modification command, even during a load, and by a read made outside a load
        // or without a net base. The flag copied from the stored row then stands.
        AArticle.NumeroServicePere = TraduireIdentEnNumero(
            b ? b->XiServicePrevisionnel : nullptr, ANet.IdentServicePere, false, this, AErreurs);
    }
    AArticle.Effectif = ANet.Effectif;
    AArticle.DureeClasse = ANet.DureeClasse;
    AArticle.DureeDedoublee = ANet.DureeDedoublee;
    AArticle.DureeReduite = ANet.DureeReduite;
    AArticle.NumeroPonderation = TraduireIdentEnNumero(
        b ? b->XiPonderation : nullptr, ANet.IdentPonderation, false, this, AErreurs);
    AArticle.ModaliteDElection = ANet.ModaliteDElection;
    AArticle.CreationManuelle = ANet.CreationManuelle;
}

// Mirrors the reading conversion, with the same links required, but has no branch for the father:
// whatever father the record holds is translated to an identifier. The command flag and the row
// number are unnamed because the stored row does not depend on them.
void TNetServicePrevisionnel::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                               const TypeServicePrevisionnel &AArticle,
                                               TypeNetServicePrevisionnel &ANet, uint8_t,
                                               uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.EstPere = AArticle.EstPere;
    ANet.EstRegroupement = AArticle.EstRegroupement;
    ANet.Desactive = AArticle.Desactive;
    ANet.NombreDeFils = AArticle.NombreDeFils;
    ANet.IdentAlignementMatiere =
        TraduireNumeroEnIdent(b ? b->XiAlignementMatierePrevisionnel : nullptr,
                              AArticle.NumeroAlignementMatiere, false, this, AErreurs);
    ANet.IdentDiscipline = TraduireNumeroEnIdent(b ? b->XiDiscipline : nullptr,
                                                 AArticle.NumeroDiscipline, false, this, AErreurs);
    ANet.IdentClassePrev = TraduireNumeroEnIdent(b ? b->XiClassePrev : nullptr,
                                                 AArticle.NumeroClassePrev, true, this, AErreurs);
    ANet.IdentMatiere = TraduireNumeroEnIdent(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere,
                                              true, this, AErreurs);
    // The father lives in the same table as the service itself, so a service that is its own
    // father passes its own row number here.
    ANet.IdentServicePere = TraduireNumeroEnIdent(
        b ? b->XiServicePrevisionnel : nullptr, AArticle.NumeroServicePere, false, this, AErreurs);
    ANet.Effectif = AArticle.Effectif;
    ANet.DureeClasse = AArticle.DureeClasse;
    ANet.DureeDedoublee = AArticle.DureeDedoublee;
    ANet.DureeReduite = AArticle.DureeReduite;
    ANet.IdentPonderation = TraduireNumeroEnIdent(
        b ? b->XiPonderation : nullptr, AArticle.NumeroPonderation, false, this, AErreurs);
    ANet.ModaliteDElection = AArticle.ModaliteDElection;
    ANet.CreationManuelle = AArticle.CreationManuelle;
}

TPtr<IErreur> TNetServicePrevisionnel::ApresLectureArticle(const void *, uint32_t ANumero,
                                                           const void *AArticle) {
    // The record is the converted one, not the stored row, so the test below sees the father as
    // ConvertirDepuisNet left it.
    const auto *s = static_cast<const TypeServicePrevisionnel *>(AArticle);
    TBaseViVur *b = BaseViVur();
    // Only a service left without a father: a replayed change keeps the father it names.
    if (!b || !b->XiServicePrevisionnel || !s->EstPere || s->NumeroServicePere != 0) return {};
    // The record received is const, so a copy is changed and handed to the table. The service
    // needs its row number to name itself, and ANumero provides it only at this stage: a service
    // read into row 7 with father 0 ends with father 7. A second pass on the same row would change
    // nothing, since the father is no longer 0.
    TypeServicePrevisionnel r = *s;
    r.NumeroServicePere = ANumero;
    b->XiServicePrevisionnel->ModifierArticle(ANumero, &r);
    return {};
}

TNetXi *TInstanciateurServicePrevisionnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    // Both listed products share the threshold 20.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetServicePrevisionnel>(), TXiServicePrevisionnel::ClassType(),
        QStringLiteral("SERVICEPREVISIONNEL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
