/*
 * Stores the reasons for a resource's absence in three successive forms and provides the fifteen
 * predefined ones. Reading brings each form to the same row, filling what the older ones lack; the
 * label link exists only in the current form. A constant table indexed by origin supplies the
 * models of the predefined reasons. The manager of the initial rows searches for each one, creates
 * it from its model when missing, and records its number in the table by origin.
 */
#include "stored/cours/NetMotifAbsenceRessource.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "school/cours/EtiquetteCours.h"

#include "data/net/NetBase.h"

#include "core/graphisme/Couleurs.h"
#include "core/socle/ChaineRessource.h"

#include <iterator>

TAV_RESSOURCE(NetMotifAbsenceRessource, RS_Maladie, "Maladie")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_GardeEnfant, "Garde d'enfant")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_EvenementFamilial, "Evènement familial")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_ConvenancePersonnel, "Convenance personnelle")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_Examens, "Examens")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_Autres, "Autres")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_FormationEtConcours, "Formations et concours")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_Syndicat, "Syndicat")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_FunctionsElectives, "Fonctions électives")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_ReunionsInternes, "Réunions internes")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_SortiePedagogique, "Sortie pédagogique")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_ActiviteSportive, "Activité sportive")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_ActiviteCulturelle, "Activité culturelle")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_Metierama, "Métiérama")
TAV_RESSOURCE(NetMotifAbsenceRessource, RS_Stage, "Stage")

namespace {

using TMotRes = TypeMotifAbsenceRessource;
using OMotRes = TypeOrigineCreationMotifAbsenceRessource;

// Shared by the three stored forms and by writing. The statuses and the label link are kept apart
// because the older forms differ there.
template <class A, class B> void CopierChampsMotRes(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.CouleurMotif = ADe.CouleurMotif;
    AVers.Libelle = ADe.Libelle;
    AVers.StatutDEP = ADe.StatutDEP;
}

// Needs a full array, one status per resource genre, on both sides, so the form below 26 can't use
// it.
template <class A, class B> void CopierStatutsMotRes(const A &ADe, B &AVers) {
    for (int g = 0; g < NombreGenresRessource; ++g) AVers.StatutMotif[g] = ADe.StatutMotif[g];
}

// What a predefined reason is: the teacher's status, and whether the pupils' groups (group,
// class, class part) are absent.
struct TMotifPredefiniMotRes {
    // A reference to the resource, not its text: the translation is loaded when GetLibelle asks
    // for it, not when this constant table is built.
    const TChaineRessource &Libelle;
    TColor Couleur;
    // The model takes this as it is except for illness in Italy, which GetArticlePreExistant
    // replaces.
    TypeStatutMotif Professeur;
    bool ElevesAbsents;
};

// Row order carries meaning in the table below: origin o reads row o - 1, so moving or inserting a
// row would give the origins after it another label, colour and status.
#define TAV_R(NOM) NetMotifAbsenceRessource_RS_##NOM
// By origin, from 1.
const TMotifPredefiniMotRes KMotifsMotRes[] = {
    {TAV_R(Maladie), CouleurRGB(255, 255, 0), smPersonnel, false},
    {TAV_R(GardeEnfant), CouleurRGB(255, 0, 0), smPersonnel, false},
    {TAV_R(EvenementFamilial), CouleurRGB(128, 128, 255), smPersonnel, false},
    {TAV_R(ConvenancePersonnel), CouleurRGB(0, 0, 255), smPersonnel, false},
    {TAV_R(Examens), CouleurRGB(0, 255, 64), smPersonnel, false},
    {TAV_R(Autres), CouleurRGB(255, 128, 255), smPersonnel, false},
    {TAV_R(FormationEtConcours), CouleurRGB(0, 255, 255), smAdministratif, false},
    {TAV_R(Syndicat), CouleurRGB(64, 128, 128), smAdministratif, false},
    {TAV_R(FunctionsElectives), CouleurRGB(255, 128, 0), smAdministratif, false},
    {TAV_R(ReunionsInternes), CouleurRGB(128, 128, 0), smAdministratif, false},
    {TAV_R(SortiePedagogique), CouleurRGB(128, 0, 128), smAccompagnateur, true},
    {TAV_R(ActiviteSportive), CouleurRGB(0, 128, 128), smAccompagnateur, true},
    {TAV_R(ActiviteCulturelle), CouleurRGB(166, 202, 240), smAccompagnateur, true},
    {TAV_R(Metierama), CouleurRGB(128, 0, 0), smAccompagnateur, true},
    {TAV_R(Stage), CouleurRGB(255, 0, 255), smAucun, true},
};
#undef TAV_R
// Fifteen rows, so the valid origins run from 1 to 15. The two lookups and the creation loop take
// their bound from here and follow when a row is appended.
constexpr int NombreMotifsPredefinisMotRes = int(std::size(KMotifsMotRes));

// Gives null when there is no base, so that both conversions can pass the result straight to the
// translation.
const TXiClientServeur_ *EtiquettesMotRes(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiEtiquetteCours : nullptr;
}

} // namespace

void TNetMotifAbsenceRessource::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetMotifAbsenceRessource &ANet,
                                                   TypeMotifAbsenceRessource &AArticle, uint8_t) {
    CopierChampsMotRes(ANet, AArticle);
    CopierStatutsMotRes(ANet, AArticle);
    // The label is optional in both directions, as the false flag says here and in the writing
    // below.
    AArticle.NumeroEtiquette =
        TraduireIdentEnNumero(EtiquettesMotRes(*this), ANet.IdentEtiquette, false, this, AErreurs);
}

void TNetMotifAbsenceRessource::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                 const TypeMotifAbsenceRessource &AArticle,
                                                 TypeNetMotifAbsenceRessource &ANet, uint8_t,
                                                 uint32_t) {
    CopierChampsMotRes(AArticle, ANet);
    CopierStatutsMotRes(AArticle, ANet);
    ANet.IdentEtiquette = TraduireNumeroEnIdent(EtiquettesMotRes(*this), AArticle.NumeroEtiquette,
                                                false, this, AErreurs);
}

void TNetMotifAbsenceRessourceAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetMotifAbsenceRessourceAvant27 &ANet,
    TypeMotifAbsenceRessource &AArticle, uint8_t) {
    CopierChampsMotRes(ANet, AArticle);
    CopierStatutsMotRes(ANet, AArticle);
    // This form holds no label, so zero is set outright; otherwise a value already in the row
    // would stay.
    AArticle.NumeroEtiquette = 0;
}

void TNetMotifAbsenceRessourceAvant26::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetMotifAbsenceRessourceAvant26 &ANet,
    TypeMotifAbsenceRessource &AArticle, uint8_t) {
    CopierChampsMotRes(ANet, AArticle);
    // The older array is shorter. Genres it covers keep their index, and the later ones get
    // smAucun instead of a read past its end.
    for (int g = 0; g < NombreGenresRessource; ++g)
        AArticle.StatutMotif[g] = g < NombreStatutsMotifAvant26 ? ANet.StatutMotif[g] : smAucun;
    AArticle.NumeroEtiquette = 0;
}

// An origin outside the table gives an empty string: origin 1 reads row 0 and origin 15 row 14,
// while 0 (row -1) and 16 (row 15) fail the test.
QString TMotifsAbsenceParDefaut::GetLibelle(OMotRes AOrigine) {
    const int i = int(AOrigine) - 1;
    return i >= 0 && i < NombreMotifsPredefinisMotRes
               ? ChargerChaineRessourceTraduite(KMotifsMotRes[i].Libelle)
               : QString();
}

// Builds the model without touching the table, whose defaults it only copies. The creation loop
// uses it both to search by label and to create.
TMotRes TMotifsAbsenceParDefaut::GetArticlePreExistant(const TXiMotifAbsenceRessource &ATable,
                                                       OMotRes AOrigine,
                                                       TypePaysDistribution APays) {
    TMotRes m = ATable.Defaut();
    m.OrigineCreation = AOrigine;
    const int i = int(AOrigine) - 1;
    // Colour and statuses are reset before the range test, so an unknown origin still returns a
    // coherent row: absent colour, no status for any genre, empty label.
    m.CouleurMotif = TXiMotifAbsenceRessource::CouleurAbsente;
    for (TypeStatutMotif &s : m.StatutMotif) s = smAucun;
    m.Libelle = GetLibelle(AOrigine);
    if (i < 0 || i >= NombreMotifsPredefinisMotRes) return m;
    const TMotifPredefiniMotRes &p = KMotifsMotRes[i];
    m.CouleurMotif = p.Couleur;
    // Only illness in Italy departs from the table: smAdministratif there, smPersonnel elsewhere.
    m.StatutMotif[int(TypeGenreRessource::Professeur)] =
        AOrigine == OCMAR_Pre_Maladie && APays == ITALIE ? smAdministratif : p.Professeur;
    // For the work placement, row 14, the teacher keeps smAucun while group, class and class part
    // get smAbsEleve; for illness the three stay at smAucun.
    if (p.ElevesAbsents)
        for (const TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                           TypeGenreRessource::PartieDivision})
            m.StatutMotif[int(g)] = smAbsEleve;
    return m;
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiMotifAbsenceRessource) return;
    TXiMotifAbsenceRessource &motifs = *b->XiMotifAbsenceRessource;
    TPtr<IInformationApplication> information;
    // Falling back on FRANCE has one effect, that illness takes the table's status, since the
    // models test the country only for Italy.
    const TypePaysDistribution pays =
        b->TryGetExtension(information) ? information->PaysDistribution() : FRANCE;
    // Origins are walked as integers, from 1 to the table's size, both ends included; this relies
    // on the predefined origins being consecutive and in the table's order.
    for (int o = OCMAR_Pre_Maladie; o <= NombreMotifsPredefinisMotRes; ++o) {
        const TMotRes modele =
            TMotifsAbsenceParDefaut::GetArticlePreExistant(motifs, OMotRes(o), pays);
        // The search goes by origin first, then by label. The empty braces stand where the
        // meta-subjects pass an update, so a reason found by its label isn't given the predefined
        // origin here.
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(motifs, OMotRes(o)); },
            [&] {
                // Compares the full label, case included, with the text in the loaded language; a
                // reason the user has renamed is then found only through its origin.
                return PremierTel(motifs,
                                  [&](const TMotRes &A) { return A.Libelle == modele.Libelle; });
            },
            {},
            [&] {
                // The row operation of the reasons service's creation from a model
                // (IServiceMotifAbsenceRessource.CreerSurModele).
                return motifs.Creer(modele);
            });
        // Called on each turn, in verification mode too, so the number kept for an origin follows
        // this search, even when the row was found by its label alone.
        motifs.SetNumeroMotifPredefini(OMotRes(o), n);
    }
}

TNetXi *TInstanciateurMotifAbsenceRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    // Forms are listed by rising exclusive bound: version 24 is below both and takes the first,
    // version 26 is no longer below 26 and takes the second, version 27 takes the current form.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetMotifAbsenceRessourceAvant26>()},
                      {{27}, ClasseNetXi<TNetMotifAbsenceRessourceAvant27>()}},
                     ClasseNetXi<TNetMotifAbsenceRessource>()),
        TXiMotifAbsenceRessource::ClassType(), QStringLiteral("MOTIFABSENCERESSOURCE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiMotifAbsenceRessource::ClassType(),
        Creer<TGestionnaireArticlesInitiauxMotifAbsenceRessource>(
            ABase.BaseXi(), QStringLiteral("MOTIFABSENCERESSOURCE")));
    return net;
}
