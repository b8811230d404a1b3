/*
 * Translates pupil absences between the base's record, which links to other records by number, and
 * the stored record, which links by ident. Plain fields go through CopierChampsAbsEl and fixed
 * links through the KReferencesAbsEl table, each written once and shared by both stored forms. The
 * author of the absence is handled apart in each conversion, because its table depends on a genre.
 * TInstanciateurAbsenceEleve picks the form from the version of the base.
 */
#include "stored/viescolaire/NetAbsenceEleve.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// Label given to the author's translation in both directions, since that link has no row in the
// reference table.
TAV_RESSOURCE(NetAbsenceEleve, RS_IndividuAuteur, "IndividuAuteur")

namespace {

using TAbsEl = TypeAbsenceEleve;

// Each row pairs the number in the base with the ident in the stored form, the table that links
// them, and whether the link is required. The template works for both forms because they use the
// same names for these fields.
template <class TNet>
const TReferenceVuz<TAbsEl, TNet> KReferencesAbsEl[] = {
    {&TAbsEl::NumeroEleve, &TNet::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TAbsEl::NumeroMotif, &TNet::IdentMotif, TableVuz<&TBaseViVur::XiMotifAbsenceEleve>, true},
    {&TAbsEl::NumeroLettreType, &TNet::IdentLettreType, TableVuz<&TBaseViVur::XiLettreType>, false},
    {&TAbsEl::NumeroLettreTypeEntreprise, &TNet::IdentLettreTypeEntreprise,
     TableVuz<&TBaseViVur::XiLettreType>, false},
    {&TAbsEl::NumeroSMSType, &TNet::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>, false},
    {&TAbsEl::NumeroMotifParent, &TNet::IdentMotifParent,
     TableVuz<&TBaseViVur::XiMotifAbsenceEleve>, true},
    {&TAbsEl::NumeroSMSTypeEntreprise, &TNet::IdentSMSTypeEntreprise,
     TableVuz<&TBaseViVur::XiSMSType>, false},
};

// Every plain field but who entered it, in either direction.
template <class A, class B> void CopierChampsAbsEl(const A &ADe, B &AVers) {
    // Links are left out on purpose: a number and an ident are not interchangeable, so they must
    // pass through the reference table. A plain field added to the record needs its line here,
    // which then serves reading and writing.
    AVers.Ident = ADe.Ident;
    AVers.PlaceDebut = ADe.PlaceDebut;
    AVers.PlaceFin = ADe.PlaceFin;
    AVers.DemiJourneesBulletin = ADe.DemiJourneesBulletin;
    AVers.ModeCalculDJBulletin = ADe.ModeCalculDJBulletin;
    AVers.CauseSante = ADe.CauseSante;
    AVers.MotifRecevable = ADe.MotifRecevable;
    AVers.HorsEtablissement = ADe.HorsEtablissement;
    AVers.Reglee = ADe.Reglee;
    AVers.VuDirIzirorar = ADe.VuDirIzirorar;
    AVers.DateEcheance = ADe.DateEcheance;
    AVers.EnvoyerLettre = ADe.EnvoyerLettre;
    AVers.EnvoyerLettreEntreprise = ADe.EnvoyerLettreEntreprise;
    AVers.EnvoyerSMS = ADe.EnvoyerSMS;
    AVers.StatutSignalement = ADe.StatutSignalement;
    AVers.DTSignalementFamille = ADe.DTSignalementFamille;
    AVers.DTSignalementAcademie = ADe.DTSignalementAcademie;
    AVers.Justification = ADe.Justification;
}

template <class TNet>
void LireCommunAbsEl(const TNetViVur &ANet, TPtr<IErreur> &E, const TNet &N, TAbsEl &A) {
    CopierChampsAbsEl(N, A);
    LireReferencesVuz(ANet, E, N, A, KReferencesAbsEl<TNet>);
}

} // namespace

void TNetAbsenceEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceEleve &ANet,
                                          TypeAbsenceEleve &AArticle, uint8_t) {
    LireCommunAbsEl(*this, AErreurs, ANet, AArticle);
    // The administration names nobody; a person no longer found keeps the stored genre.
    AArticle.NumeroIndividu =
        ANet.GenreIndividu == GIA_Administratif
            ? 0
            : TraduireIdentGenreEnNumero<TypeGenreIndividuAuteur>(
                  ANet.GenreIndividu, ANet.IdentIndividu, false,
                  ChargerChaineRessourceTraduite(NetAbsenceEleve_RS_IndividuAuteur), AErreurs);
    // The test is on the stored ident, not on the number just found: a teacher's ident that no
    // longer leads to anyone keeps the teacher genre, while ident 0 becomes the administration
    // whatever genre was stored.
    AArticle.GenreIndividu = ANet.IdentIndividu ? ANet.GenreIndividu : GIA_Administratif;
}

void TNetAbsenceEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAbsenceEleve &AArticle,
                                        TypeNetAbsenceEleve &ANet, uint8_t, uint32_t) {
    CopierChampsAbsEl(AArticle, ANet);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesAbsEl<TypeNetAbsenceEleve>);
    ANet.IdentIndividu =
        AArticle.GenreIndividu == GIA_Administratif
            ? 0
            : TraduireNumeroGenreEnIdent<TypeGenreIndividuAuteur>(
                  AArticle.GenreIndividu, AArticle.NumeroIndividu, false,
                  ChargerChaineRessourceTraduite(NetAbsenceEleve_RS_IndividuAuteur), AErreurs);
    // Must follow the ident, which it tests. An author whose translation gives 0 is written as the
    // administration, so a stored genre other than that one comes with a nonzero ident.
    ANet.GenreIndividu = ANet.IdentIndividu ? AArticle.GenreIndividu : GIA_Administratif;
}

void TNetAbsenceEleveAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetAbsenceEleveAvant26 &ANet,
                                                 TypeAbsenceEleve &AArticle, uint8_t) {
    LireCommunAbsEl(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroIndividu =
        TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiProfesseur : nullptr,
                              ANet.IdentProfesseur, false, this, AErreurs);
    // The old form holds no genre, so it is deduced from the number: nonzero means a teacher, 0
    // the administration. Unlike the current form, the test is on the translated number.
    AArticle.GenreIndividu = AArticle.NumeroIndividu ? GIA_Professeur : GIA_Administratif;
}

// A base of version 25 gets the older class, one of version 26 the current one. The minimum
// version is chosen separately, by product, so both limits must be kept when a form is added.
TNetXi *TInstanciateurAbsenceEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetAbsenceEleveAvant26>()}},
                     ClasseNetXi<TNetAbsenceEleve>()),
        TXiAbsenceEleve::ClassType(), QStringLiteral("ABSENCEELEVE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
