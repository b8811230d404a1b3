/*
 * Creates the RELATIONDOSSIERINFOMEDICAL table and picks its reader from the version of the base:
 * 26 takes the Avant27 class, 27 the current one. The older reader looks at the kind of medical
 * information each row points to. Handicap rows are passed to the individual-project converter and
 * abandoned here, the others follow the inherited conversion. Rows that found no converter are
 * reported once the table is done.
 */
#include "stored/eleves/NetRelationDossierInfoMedical.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/DossierMedical.h"
#include "school/eleves/InfoMedicale.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

// Each entry pairs a number of the program's record with the stored ident and the table that
// translates between them.
const TReferenceVuz<TypeRelationDossierInfoMedical, TypeNetRelationDossierInfoMedical>
    TDescriptionNetRelationDossierInfoMedical::References[2] = {
        {&TypeRelationDossierInfoMedical::NumeroDossierMedical,
         &TypeNetRelationDossierInfoMedical::IdentDossierMedical,
         &TableVuz<&TBaseViVur::XiDossierMedical>, true},
        {&TypeRelationDossierInfoMedical::NumeroInfoMedicale,
         &TypeNetRelationDossierInfoMedical::IdentInfoMedicale,
         &TableVuz<&TBaseViVur::XiInfoMedicale>, true}};

TAV_RESSOURCE(NetRelationDossierInfoMedical, RS_CreeeParConvertisseur,
              "la relation est créée par le convertisseur")

void TNetRelationDossierInfoMedicalAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationDossierInfoMedical &ANet,
    TypeRelationDossierInfoMedical &AArticle, uint8_t AFlag) {
    const TBaseViVur *b = BaseViVur();
    TXiInfoMedicale *infos = b ? b->XiInfoMedicale : nullptr;
    TPtr<IErreur> info;
    // Errors of this first lookup go to a local object, since it only serves to learn the kind of
    // information; the inherited conversion gets the caller's AErreurs.
    const uint32_t n = TraduireIdentEnNumero(infos, ANet.IdentInfoMedicale, true, this, info);
    const TypeInfoMedicale *i = infos ? infos->Get(n) : nullptr;
    // A row whose information is not found also takes the ordinary path. Past this test b is not
    // null, because i can only come from a table of b.
    if (!i || i->TypeInfo != IFM_Handicap) {
        TNetRelationGenreAncienneVuz::ConvertirDepuisNet(AErreurs, ANet, AArticle, AFlag);
        return;
    }
    const uint32_t dossier =
        TraduireIdentEnNumero(b->XiDossierMedical, ANet.IdentDossierMedical, true, this, AErreurs);
    // When there is no converter, FHandoff counts the row for the later error and the row is still
    // abandoned below.
    if (const auto c = FHandoff.Convertisseur(*this))
        c->AjouterRelationDossierInfoMedical(dossier, n);
    // This error marks the row as abandoned, which keeps it out of this table.
    AErreurs = Creer<TErreurAbandonLectureArticle>(
        ChargerChaineRessourceTraduite(NetRelationDossierInfoMedical_RS_CreeeParConvertisseur));
}

TPtr<IErreur> TNetRelationDossierInfoMedicalAvant27::TraiterConvertisseursPostTable() {
    // PrendreErreur also resets the count, so it is called once here and its result kept before
    // the inherited errors are added.
    TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
    AjouterErreurFille(TNetRelationGenreAncienneVuz::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

TNetXi *TInstanciateurRelationDossierInfoMedical::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 0, 0}, ClasseNetXi<TNetRelationDossierInfoMedicalAvant27>()}},
                     ClasseNetXi<TNetRelationDossierInfoMedical>()),
        TXiRelationDossierInfoMedical::ClassType(), QStringLiteral("RELATIONDOSSIERINFOMEDICAL"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
