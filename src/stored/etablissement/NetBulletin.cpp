/*
 * Converts report-card layouts between the stored records and the row, seeds the fixed layouts and
 * completes old bases. Instancier picks one reader from the base's version, then registers the
 * seeding manager and, below 26, a converter that runs after the table. Each reader copies the
 * shared fields first, then derives or resets what its record lacks, and translates the references
 * last. Only the current form also has a conversion back to the stored record. The order inside a
 * reader matters, because some later steps read or replace what the shared copies have put in the
 * row.
 */
#include "stored/etablissement/NetBulletin.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "school/notation/AffectationBulletinCompetence.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>

// These texts are search keys as well as labels: CreerArticlesInitiaux compares their translation
// with the names of existing layouts, so changing one changes which layouts are recognised.
TAV_RESSOURCE(NetBulletin, RS_Standard, "Standard")
TAV_RESSOURCE(NetBulletin, RS_Cycle2, "Cycle 2")
TAV_RESSOURCE(NetBulletin, RS_Cycle3, "Cycle 3")
TAV_RESSOURCE(NetBulletin, RS_Cycle4, "Cycle 4")
TAV_RESSOURCE(NetBulletin, RS_SansNotes, "Sans Notes")
TAV_RESSOURCE(NetBulletin, RS_ErreurConvertisseur, "BULLETIN : %s")

namespace {

// The bound is the constant, not the record field of the same name, so both arrays must hold at
// least that many entries.
template <class A, class B> void CopierAppreciations(const A &ADe, B &AVers) {
    for (int i = 0; i < NombreAppreciationsGenerales; ++i) AVers[i] = ADe[i];
}

// The fields every layout holds under the same name, the references left out.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    // Assignments go by field name, so the different field order of the record and the row does
    // not matter. The same function serves reading and writing: a field added to all the records
    // and to the row has to be added here too, or it is carried in neither direction.
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.GenreMaquette = ADe.GenreMaquette;
    AVers.Nom = ADe.Nom;
    AVers.Titre = ADe.Titre;
    AVers.AfficherEnTete = ADe.AfficherEnTete;
    AVers.NomEntete = ADe.NomEntete;
    AVers.AfficherNaissance = ADe.AfficherNaissance;
    AVers.Afficher2ndPrenom = ADe.Afficher2ndPrenom;
    AVers.AfficherNoNational = ADe.AfficherNoNational;
    AVers.AfficherPhotoEleve = ADe.AfficherPhotoEleve;
    AVers.AfficherRegime = ADe.AfficherRegime;
    AVers.AfficherRedoublant = ADe.AfficherRedoublant;
    AVers.AfficherEtabPrecedent = ADe.AfficherEtabPrecedent;
    AVers.AfficherVilleEtabPrecedent = ADe.AfficherVilleEtabPrecedent;
    AVers.AfficherEffectif = ADe.AfficherEffectif;
    AVers.AfficherMEF = ADe.AfficherMEF;
    AVers.AfficherProfPrincipal = ADe.AfficherProfPrincipal;
    AVers.AfficherDateConseil = ADe.AfficherDateConseil;
    AVers.AfficherDestinataire = ADe.AfficherDestinataire;
    AVers.DestinataireNomPlusPrenom = ADe.DestinataireNomPlusPrenom;
    AVers.DestinataireFormatEnveloppe = ADe.DestinataireFormatEnveloppe;
    AVers.AfficherDateDuJour = ADe.AfficherDateDuJour;
    AVers.AfficherMention = ADe.AfficherMention;
    AVers.TexteMention = ADe.TexteMention;
    AVers.AjoutMentionNoDePage = ADe.AjoutMentionNoDePage;
    AVers.AfficherVolumeHoraire = ADe.AfficherVolumeHoraire;
    AVers.AfficherCoefficient = ADe.AfficherCoefficient;
    AVers.AfficherNombreDevoirs = ADe.AfficherNombreDevoirs;
    AVers.AfficherNombreHeuresManqueesService = ADe.AfficherNombreHeuresManqueesService;
    AVers.AfficherMoyenneEleve = ADe.AfficherMoyenneEleve;
    AVers.AfficherMoyenneSaisie = ADe.AfficherMoyenneSaisie;
    AVers.GriserLaColonne = ADe.GriserLaColonne;
    AVers.AfficherMoyenneEleveEnGras = ADe.AfficherMoyenneEleveEnGras;
    AVers.AfficherNbPointsEleve = ADe.AfficherNbPointsEleve;
    AVers.AfficherMoyenneClasse = ADe.AfficherMoyenneClasse;
    AVers.AfficherMoyenneInfSup = ADe.AfficherMoyenneInfSup;
    AVers.AfficherRappelMoyenne = ADe.AfficherRappelMoyenne;
    AVers.AfficherMoyenneAnnuelle = ADe.AfficherMoyenneAnnuelle;
    AVers.AfficherClassementEleve = ADe.AfficherClassementEleve;
    AVers.EvolutionEleve = ADe.EvolutionEleve;
    AVers.AfficherMoyenneGenerale = ADe.AfficherMoyenneGenerale;
    AVers.Appreciations = ADe.Appreciations;
    AVers.NombreAppreciations = ADe.NombreAppreciations;
    AVers.AfficherMoyenneSupInf_Classe = ADe.AfficherMoyenneSupInf_Classe;
    AVers.AfficherRepartitionMoyenne_Classe = ADe.AfficherRepartitionMoyenne_Classe;
    AVers.AfficherAbsences_Pied = ADe.AfficherAbsences_Pied;
    AVers.AfficherCadreAdresse = ADe.AfficherCadreAdresse;
    AVers.AfficherAbsencesInjustifiees_Pied = ADe.AfficherAbsencesInjustifiees_Pied;
    AVers.AfficherRetards_Pied = ADe.AfficherRetards_Pied;
    AVers.AfficherRetardsInjustifies_Pied = ADe.AfficherRetardsInjustifies_Pied;
    AVers.AfficherHCoursManquees_Pied = ADe.AfficherHCoursManquees_Pied;
    AVers.ParamAffPunitions = ADe.ParamAffPunitions;
    AVers.ParamAffSanctions = ADe.ParamAffSanctions;
    AVers.OrientationVisible = ADe.OrientationVisible;
    CopierAppreciations(ADe.AppreciationsGenerales, AVers.AppreciationsGenerales);
    AVers.NombreAppreciationsGenerales = ADe.NombreAppreciationsGenerales;
    AVers.ASSR = ADe.ASSR;
    AVers.B2I = ADe.B2I;
    AVers.AFPS = ADe.AFPS;
    // AfficherItemsValides, stored just before this field, is left out on purpose: the records
    // from 2017 up to {2017, 0, 1, 0} feed it to AfficherPAIPPS instead.
    AVers.AfficherEvaluations = ADe.AfficherEvaluations;
    AVers.AfficherResponsable = ADe.AfficherResponsable;
    AVers.NomSignataire = ADe.NomSignataire;
    AVers.AffichageAbsenceBulletinClasse = ADe.AffichageAbsenceBulletinClasse;
    AVers.OrientationPortrait = ADe.OrientationPortrait;
    // EsthetiqueBulletin, stored between the previous field and this one, is left out because the
    // older records hold 9 or 10 looks; CopierDepuis2017_0_1 or DeplacerEsthetiques handles it.
    AVers.AfficherECTS = ADe.AfficherECTS;
    AVers.AfficherOrientationComplete = ADe.AfficherOrientationComplete;
    AVers.AfficherNombreAbsenceInternat = ADe.AfficherNombreAbsenceInternat;
    AVers.AfficherNombreAbsenceDemiPension = ADe.AfficherNombreAbsenceDemiPension;
    AVers.AfficherCachetEtablissement = ADe.AfficherCachetEtablissement;
    AVers.AfficherNomCoSignataire = ADe.AfficherNomCoSignataire;
    AVers.NomCoSignataire = ADe.NomCoSignataire;
    AVers.AfficherInfosGeneralesStages = ADe.AfficherInfosGeneralesStages;
    AVers.AfficherEntrepriseStage = ADe.AfficherEntrepriseStage;
    AVers.AfficherAppreciationsProfReferents = ADe.AfficherAppreciationsProfReferents;
    AVers.AfficherAppreciationsMDS = ADe.AfficherAppreciationsMDS;
    AVers.AfficherNomSignataire3 = ADe.AfficherNomSignataire3;
    AVers.NomSignataire3 = ADe.NomSignataire3;
}

// The fields from 2017 on, beyond the common ones.
template <class A, class B> void CopierDepuis2017(const A &ADe, B &AVers) {
    // The records below 27 can't go through this function, as they have no legend or educational
    // paths; their readers set this field and the next one themselves.
    AVers.AfficherEngagements = ADe.AfficherEngagements;
    AVers.AttesterMaitriseCompetences = ADe.AttesterMaitriseCompetences;
    AVers.Legende = ADe.Legende;
    AVers.GenresParcoursEducatif = ADe.GenresParcoursEducatif;
    AVers.GenresParcoursEducatifClasse = ADe.GenresParcoursEducatifClasse;
    AVers.ALignementMoyenneADroite = ADe.ALignementMoyenneADroite;
    AVers.AvecElementsTravailles = ADe.AvecElementsTravailles;
    AVers.LegendeElementsTravailles = ADe.LegendeElementsTravailles;
    CopierAppreciations(ADe.AppreciationsDeClasse, AVers.AppreciationsDeClasse);
}

// The fields from {2017, 0, 1, 0} on (or from 2017 on, for the layout before it), beyond
// those of 2017.
template <class A, class B> void CopierDepuis2017_0_1(const A &ADe, B &AVers) {
    // Here the looks have the same type on both sides and are assigned whole, without the shift
    // the records below 2017 need.
    AVers.EsthetiqueBulletin = ADe.EsthetiqueBulletin;
    AVers.ParamCorpsAncienBulletinCompetence = ADe.ParamCorpsAncienBulletinCompetence;
    AVers.NbMaxEltTravailles = ADe.NbMaxEltTravailles;
    AVers.AfficherPAIPPS = ADe.AfficherPAIPPS;
    AVers.BilanDeCompetenceEleve = ADe.BilanDeCompetenceEleve;
}

// Works for all five records because they name their ident and reference fields alike. Each stored
// ident is turned into the number of a row in the header or signature table, and problems go to
// AErreurs.
template <class TNet>
void LireReferences(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                    TypeBulletin &AArticle) {
    // Without a base, null tables are passed to the translation instead of being dereferenced
    // here.
    const TBaseViVur *b = ANet.BaseViVur();
    const TXiClientServeur_ *signatures = b ? b->XiSignature : nullptr;
    AArticle.Ident = AStocke.Ident;
    // The true asks for a required reference; the three signatures below pass false and may be
    // absent.
    AArticle.NumeroEntete = TraduireIdentEnNumero(b ? b->XiEntete : nullptr, AStocke.IdentEntete,
                                                  true, &ANet, AErreurs);
    AArticle.NumeroSignature1 =
        TraduireIdentEnNumero(signatures, AStocke.IdentSignature1, false, &ANet, AErreurs);
    AArticle.NumeroSignature2 =
        TraduireIdentEnNumero(signatures, AStocke.IdentSignature2, false, &ANet, AErreurs);
    AArticle.NumeroSignature3 =
        TraduireIdentEnNumero(signatures, AStocke.IdentSignature3, false, &ANet, AErreurs);
}

// What the older layouts share: the competence body a competence layout gets (a marks layout
// none), the older body, the validated items, the various options.
void ConvertirCorpsAncien(TypeBulletin &AArticle, const TypeParamCorpsBulletinCompetence &ACorps,
                          const TypeParamCorpsAncienBulletinCompetence &AAncien) {
    // Reads the genre from the row, not from the record, so CopierCommun must have run before. A
    // tGMB_Notes layout gets an empty body whatever ACorps holds.
    AArticle.ParamCorpsBulletinCompetence =
        AArticle.GenreMaquette == tGMB_Competences ? ACorps : TypeParamCorpsBulletinCompetence{};
    AArticle.ParamCorpsAncienBulletinCompetence = AAncien;
    // None of the older records stores these options. AfficherItemsValides is not set here: each
    // caller decides it, since its meaning depends on the version.
    AArticle.OptionsDiverses = {};
}

// The body given to competence layouts read from records below 2017, which store only the older
// body: the by-subject genre alone, with the options Create gives it.
TypeParamCorpsBulletinCompetence CorpsParDefaut() {
    return TypeParamCorpsBulletinCompetence::Create(TypeGenresBulletinCompetence{tGBC_ParMatiere});
}

// Stored look i goes to block i + 2: the first two blocks came later. The others keep the
// table's defaults.
template <std::size_t N>
void DeplacerEsthetiques(const std::array<TypeEsthetiqueBulletin, N> &AStocke,
                         TypeParamEsthetiqueBulletin &AArticle) {
    // Checked at compile time: 10 stored looks need at least 12 blocks in the row, 9 need at least
    // 11.
    static_assert(N + 2 <= std::tuple_size_v<TypeParamEsthetiqueBulletin>);
    // With 9 looks, stored 0 goes to block 2 and stored 8 to block 10; with 10 looks, the last
    // goes to block 11. Blocks 0 and 1 are never written.
    for (std::size_t i = 0; i < N; ++i) AArticle[i + 2] = AStocke[i];
}

// Reduces the old per-pillar flags, 11 or 8 of them, to the single question the row still asks;
// all false gives false.
template <std::size_t N> bool UnPilierAffiche(const std::array<bool, N> &APiliers) {
    return std::any_of(APiliers.begin(), APiliers.end(), [](bool AB) { return AB; });
}

// Below 27 and below 26.
template <class TNet> void ConvertirAncien27(const TNet &ANet, TypeBulletin &AArticle) {
    // Must come first: the next call reads the genre this one copies.
    CopierCommun(ANet, AArticle);
    ConvertirCorpsAncien(AArticle, CorpsParDefaut(), ANet.ParamCorpsBulletinCompetence);
    // Below 27 the stored validated-items flag keeps its own meaning, so it is copied to the field
    // of the same name and this one is off. The readers from 2017 up to {2017, 0, 1, 0}, and the
    // one just below 2017, do the reverse.
    AArticle.AfficherPAIPPS = false;
    AArticle.AfficherItemsValides = ANet.AfficherItemsValides;
    // The old card's pillars have no field in the row: showing one or more of the eight is enough
    // to turn the competence report on.
    AArticle.BilanDeCompetenceEleve = UnPilierAffiche(ANet.AffichageCompetence.AfficherPilier);
    DeplacerEsthetiques(ANet.EsthetiqueBulletin, AArticle.EsthetiqueBulletin);
    // The single head teacher's appreciation becomes class entry 0; the loop starts at 1 so that
    // it clears the others without erasing it.
    AArticle.AppreciationsDeClasse[0] = ANet.AppreciationProfPrincipal;
    for (int i = 1; i < NombreAppreciationsGenerales; ++i) AArticle.AppreciationsDeClasse[i] = {};
    // The records below 27 stop before the fields that follow, so the row gets empty values
    // instead of what it held before.
    AArticle.Legende.clear();
    AArticle.GenresParcoursEducatif = {};
    AArticle.GenresParcoursEducatifClasse = {};
    AArticle.NbMaxEltTravailles = 0;
}

// Given to the cycle 3 and cycle 4 examples and to the layout without marks, for the pupil and the
// class alike.
const TypeGenresParcoursEducatif KTousParcours{GPE_ParcoursAvenir, GPE_ParcoursCitoyen,
                                               GPE_ParcoursArtistique, GPE_ParcoursSante,
                                               GPE_ParcoursExcellence};
// The cycle 2 examples leave out GPE_ParcoursAvenir and GPE_ParcoursExcellence.
const TypeGenresParcoursEducatif KParcoursCycle2{GPE_ParcoursCitoyen, GPE_ParcoursArtistique,
                                                 GPE_ParcoursSante};

} // namespace

void TNetBulletin::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetBulletin &ANet,
                                      TypeBulletin &AArticle, uint8_t) {
    CopierCommun(ANet, AArticle);
    CopierDepuis2017(ANet, AArticle);
    CopierDepuis2017_0_1(ANet, AArticle);
    // These three stay out of the shared copies because the older records differ on each: the flag
    // has another meaning, the body another type, and the options do not exist.
    AArticle.AfficherItemsValides = ANet.AfficherItemsValides;
    AArticle.ParamCorpsBulletinCompetence = ANet.ParamCorpsBulletinCompetence;
    AArticle.OptionsDiverses = ANet.OptionsDiverses;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

// Mirrors the reading above with the same three copies in the other direction. The classes for
// older records declare no such conversion, so a field added to the current record has to be
// handled both here and in TNetBulletin::ConvertirDepuisNet.
void TNetBulletin::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeBulletin &AArticle,
                                    TypeNetBulletin &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    const TXiClientServeur_ *signatures = b ? b->XiSignature : nullptr;
    // CopierCommun leaves the ident out, so it is set apart, as LireReferences does when reading.
    ANet.Ident = AArticle.Ident;
    CopierCommun(AArticle, ANet);
    CopierDepuis2017(AArticle, ANet);
    CopierDepuis2017_0_1(AArticle, ANet);
    ANet.AfficherItemsValides = AArticle.AfficherItemsValides;
    ANet.ParamCorpsBulletinCompetence = AArticle.ParamCorpsBulletinCompetence;
    ANet.OptionsDiverses = AArticle.OptionsDiverses;
    // The reverse of LireReferences, row number to stored ident. The required and optional flags
    // must stay the same on both sides, or a layout accepted on writing could be reported on
    // reading.
    ANet.IdentEntete = TraduireNumeroEnIdent(b ? b->XiEntete : nullptr, AArticle.NumeroEntete, true,
                                             this, AErreurs);
    ANet.IdentSignature1 =
        TraduireNumeroEnIdent(signatures, AArticle.NumeroSignature1, false, this, AErreurs);
    ANet.IdentSignature2 =
        TraduireNumeroEnIdent(signatures, AArticle.NumeroSignature2, false, this, AErreurs);
    ANet.IdentSignature3 =
        TraduireNumeroEnIdent(signatures, AArticle.NumeroSignature3, false, this, AErreurs);
}

void TNetBulletinAvant2017_0_1_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetBulletinAvant2017_0_1_0 &ANet,
                                                     TypeBulletin &AArticle, uint8_t) {
    CopierCommun(ANet, AArticle);
    CopierDepuis2017(ANet, AArticle);
    // Puts the record's own AfficherPAIPPS and older body in the row; the flag is replaced further
    // down.
    CopierDepuis2017_0_1(ANet, AArticle);
    // The stored per-genre options are dropped: the genres kept get their first options.
    ConvertirCorpsAncien(AArticle,
                         TypeParamCorpsBulletinCompetence::Create(
                             ANet.ParamCorpsBulletinCompetence.GenresAffichable),
                         ANet.ParamCorpsAncienBulletinCompetence);
    // Must follow CopierDepuis2017_0_1, which would otherwise overwrite it: the stored
    // AfficherItemsValides wins over the stored AfficherPAIPPS. A record with the first true and
    // the second false gives AfficherPAIPPS true and AfficherItemsValides false.
    AArticle.AfficherPAIPPS = ANet.AfficherItemsValides;
    AArticle.AfficherItemsValides = false;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

void TNetBulletinAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetBulletinAvant2017 &ANet,
                                               TypeBulletin &AArticle, uint8_t) {
    CopierCommun(ANet, AArticle);
    CopierDepuis2017(ANet, AArticle);
    // The record's ParamCorpsBulletinCompetence has the older body's type despite its name, so it
    // is passed as the older body and lands in ParamCorpsAncienBulletinCompetence. The current
    // body comes from CorpsParDefaut.
    ConvertirCorpsAncien(AArticle, CorpsParDefaut(), ANet.ParamCorpsBulletinCompetence);
    // The stored flag changes field here as well, and the row's own validated-items flag is turned
    // off.
    AArticle.AfficherPAIPPS = ANet.AfficherItemsValides;
    AArticle.AfficherItemsValides = false;
    // Any of the eleven old pillars shown turns the report on; which one it was is not kept.
    AArticle.BilanDeCompetenceEleve = UnPilierAffiche(ANet.AffichageCompetence.AfficherPilier);
    DeplacerEsthetiques(ANet.EsthetiqueBulletin, AArticle.EsthetiqueBulletin);
    // This record has no limit on the elements worked on, so the row gets 0.
    AArticle.NbMaxEltTravailles = 0;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

void TNetBulletinAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetBulletinAvant27 &ANet,
                                             TypeBulletin &AArticle, uint8_t) {
    // Covers all that the two records below 27 have in common; only the commitments and the
    // attestation are left to set.
    ConvertirAncien27(ANet, AArticle);
    AArticle.AfficherEngagements = ANet.AfficherEngagements;
    AArticle.AttesterMaitriseCompetences = ANet.AttesterMaitriseCompetences;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

void TNetBulletinAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetBulletinAvant26 &ANet,
                                             TypeBulletin &AArticle, uint8_t) {
    ConvertirAncien27(ANet, AArticle);
    // The file holds neither of these two fields below 26, so they are set to false and not taken
    // from ANet.
    AArticle.AfficherEngagements = false;
    AArticle.AttesterMaitriseCompetences = false;
    // Must follow ConvertirAncien27, which copies the whole older body and would put the stored
    // value back.
    AArticle.ParamCorpsAncienBulletinCompetence.AfficherNombreEvals = false;
    LireReferences(*this, AErreurs, ANet, AArticle);
}

void TGestionnaireArticlesInitiauxBulletin::AppliquerValeursDOrigine(
    TypeOrigineCreationBulletin AOrigine, TypeBulletin &ABulletin) {
    // Set for every origin, including those that fall to the default case: OCB_Pre_Standard and
    // OCB_Pre_StandardCompetence get their origin and nothing else.
    ABulletin.OrigineCreation = AOrigine;
    switch (AOrigine) {
    // The marks examples turn on the elements worked on. Their competence counterparts below get
    // the same paths but leave AvecElementsTravailles as they found it.
    case OCB_Exemple_3emeCycle:
    case OCB_Exemple_4emeCycle:
        ABulletin.GenresParcoursEducatif = ABulletin.GenresParcoursEducatifClasse = KTousParcours;
        ABulletin.AvecElementsTravailles = true;
        break;
    case OCB_Exemple_3emeCycle_Competence:
    case OCB_Exemple_4emeCycle_Competence:
        ABulletin.GenresParcoursEducatif = ABulletin.GenresParcoursEducatifClasse = KTousParcours;
        break;
    case OCB_Exemple_2emeCycle:
        ABulletin.GenresParcoursEducatif = ABulletin.GenresParcoursEducatifClasse = KParcoursCycle2;
        ABulletin.AvecElementsTravailles = true;
        break;
    case OCB_Exemple_2emeCycle_Competence:
        ABulletin.GenresParcoursEducatif = ABulletin.GenresParcoursEducatifClasse = KParcoursCycle2;
        break;
    case OCB_Pre_SansNotes:
        // The translated name is set again here, so an adopted or new layout ends with the current
        // translation.
        ABulletin.Nom = ChargerChaineRessourceTraduite(NetBulletin_RS_SansNotes);
        ABulletin.AfficherMoyenneEleve = true;
        // The single false runs from right to left through the whole chain, down to
        // EvolutionEleve.Affiche, so the pupil's average set just above stays on.
        ABulletin.AfficherMoyenneClasse = ABulletin.AfficherMoyenneEleveEnGras =
            ABulletin.AfficherMoyenneGenerale = ABulletin.AfficherMoyenneInfSup =
                ABulletin.AfficherMoyenneAnnuelle = ABulletin.AfficherClassementEleve =
                    ABulletin.EvolutionEleve.Affiche = false;
        ABulletin.GenresParcoursEducatif = ABulletin.GenresParcoursEducatifClasse = KTousParcours;
        ABulletin.AvecElementsTravailles = true;
        ABulletin.Appreciations[0].Affiche = true;
        ABulletin.AfficherAbsences_Pied = ABulletin.AfficherAbsencesInjustifiees_Pied =
            ABulletin.AfficherHCoursManquees_Pied = true;
        ABulletin.AfficherRetards_Pied = false;
        // Entries 1 to 4 are hidden; anything outside that range keeps its value.
        for (int i = 1; i <= 4; ++i) ABulletin.OrientationVisible[i] = false;
        ABulletin.AppreciationsGenerales[AG_Globale].Affiche = true;
        ABulletin.AppreciationsGenerales[AG_CPE].Affiche = true;
        ABulletin.AfficherItemsValides = true;
        break;
    default: break;
    }
}

void TGestionnaireArticlesInitiauxBulletin::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without a base or a layout table there is nothing to seed, and the method leaves without an
    // error.
    if (!b || !b->XiBulletin) return;
    TXiBulletin &bulletins = *b->XiBulletin;
    // A new layout names the default header: in a base whose headers are not made yet, their
    // manager makes it first.
    if (b->XiEntete && !b->XiEntete->NumeroEnteteParDefaut())
        b->TraiterArticlesInitiaux(TXiEntete::ClassType(), AVerificationSeule);
    // Each line joins a genre, an origin and a name. The two "Standard" lines share a name and
    // differ in genre, which is why the name search is limited to one genre.
    const struct {
        TypeGenreMaquetteBulletin Genre;
        TypeOrigineCreationBulletin Origine;
        const TChaineRessource &Nom;
    } fixes[] = {
        {tGMB_Notes, OCB_Pre_Standard, NetBulletin_RS_Standard},
        {tGMB_Competences, OCB_Pre_StandardCompetence, NetBulletin_RS_Standard},
        {tGMB_Notes, OCB_Exemple_2emeCycle, NetBulletin_RS_Cycle2},
        {tGMB_Competences, OCB_Exemple_2emeCycle_Competence, NetBulletin_RS_Cycle2},
        {tGMB_Notes, OCB_Exemple_3emeCycle, NetBulletin_RS_Cycle3},
        {tGMB_Competences, OCB_Exemple_3emeCycle_Competence, NetBulletin_RS_Cycle3},
        {tGMB_Notes, OCB_Exemple_4emeCycle, NetBulletin_RS_Cycle4},
        {tGMB_Competences, OCB_Exemple_4emeCycle_Competence, NetBulletin_RS_Cycle4},
        {tGMB_Notes, OCB_Pre_SansNotes, NetBulletin_RS_SansNotes},
    };
    // ArticleFixe receives four steps: find by origin, find by genre and name, update what was
    // found by name, create. Each one captures f and nom by reference, so they are valid only
    // during this turn of the loop.
    for (const auto &f : fixes) {
        const QString nom = ChargerChaineRessourceTraduite(f.Nom);
        ArticleFixe(
            AVerificationSeule, [&] { return bulletins.NumeroDOrigine(f.Origine); },
            [&]() -> uint32_t {
                // The first layout of the genre with exactly this name is taken; 0 means none. A
                // user's competence layout called "Standard" is thus adopted by the competence
                // line and not by the marks line.
                for (const uint32_t n : bulletins.BulletinsDuGenre(f.Genre))
                    if (bulletins.GetArticleExistant(n)->Nom == nom) return n;
                return 0;
            },
            [&](uint32_t ANumero) {
                // The change is made on a copy and written back through Modifier, so the table's
                // own row is not edited in place.
                TypeBulletin m = *bulletins.GetArticleExistant(ANumero);
                AppliquerValeursDOrigine(f.Origine, m);
                bulletins.Modifier(ANumero, m);
            },
            [&] {
                // The layout service's creation of a genre and a name (IServiceBulletin.Creer,
                // without assignments), the origin's defaults given at once rather than by a
                // second write.
                TypeBulletin m;
                // The order matters: general defaults first, then the competence set-up, then the
                // name, and the origin's values last so that they prevail over the defaults.
                bulletins.ValeursParDefautDe(m);
                if (f.Genre == tGMB_Competences) bulletins.InitialiserBulletinCompetence(m);
                m.Nom = nom;
                AppliquerValeursDOrigine(f.Origine, m);
                return bulletins.Creer(m);
            });
    }
}

// Walks the competence layouts and gives each one without assignments one per relation: 3 such
// layouts and 40 relations make 120 assignments. The table class received is not used, as the
// converter is registered for the layouts alone.
void TConvertisseurAffectationBulletinCompetenceAvant26::TraiterPostTable(TPtr<IErreur> &AErreurs,
                                                                          TClass) {
    // Also covers a null FBase, which the constructor accepts.
    if (!FBase || !FBase->XiBulletin || !FBase->XiAffectationBulletinCompetence ||
        !FBase->XiRelationPalierPilierDeCompetence)
        return;
    const TCardinalDynArray relations = FBase->XiRelationPalierPilierDeCompetence->TousLesNumeros();
    // Without relations there is nothing to assign, so the layouts are not even listed.
    if (relations.empty()) return;
    TXiAffectationBulletinCompetence &affectations = *FBase->XiAffectationBulletinCompetence;
    for (const uint32_t bulletin : FBase->XiBulletin->BulletinsDuGenre(tGMB_Competences)) {
        // A layout that already has an assignment is left as it is, even if some relations are
        // missing, so a second run adds nothing to it.
        if (!affectations.AffectationsDeBulletin(bulletin).empty()) continue;
        // The row operations of the layout service's assignments of a layout
        // (IServiceBulletin.CreerAffectationsBulletinCompetenceDuBulletin): a pair refused is
        // reported and the others made.
        for (const uint32_t relation : relations) {
            if (affectations.AffectationDeBulletinEtRelation(bulletin, relation)) continue;
            try {
                affectations.Creer(TypeAffectationBulletinCompetence{0, bulletin, relation});
            } catch (const Exception &e) {
                // The exception's text replaces the %s, so a refusal saying "X" is reported as
                // "BULLETIN : X" in AErreurs and the loop goes on with the next relation.
                AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                             NetBulletin_RS_ErreurConvertisseur),
                                                         {e.Message()})),
                                   AErreurs);
            }
        }
    }
}

TNetXi *TInstanciateurBulletin::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // Read once and used twice, for the record form and for the converter below.
    const TypeVersion version = ABase.VersionBase();
    // The limits are listed in rising order and the form follows the first one above the base's
    // version: 25 reads with TNetBulletinAvant26, 26 with TNetBulletinAvant27, 27 with
    // TNetBulletinAvant2017, 2017.0.0.0 with TNetBulletinAvant2017_0_1_0, and 2017.0.1.0 with
    // TNetBulletin.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetBulletinAvant26>()},
                      {{27, 0, 0, 0}, ClasseNetXi<TNetBulletinAvant27>()},
                      {{2017, 0, 0, 0}, ClasseNetXi<TNetBulletinAvant2017>()},
                      {{2017, 0, 1, 0}, ClasseNetXi<TNetBulletinAvant2017_0_1_0>()}},
                     ClasseNetXi<TNetBulletin>()),
        TXiBulletin::ClassType(), QStringLiteral("BULLETIN"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Declared whatever the version, unlike the converter below, so old and new bases alike get
    // their fixed layouts.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiBulletin::ClassType(),
        Creer<TGestionnaireArticlesInitiauxBulletin>(ABase.BaseXi(), QStringLiteral("BULLETIN")));
    // Without a table the dictionary is not even asked for, and no converter is added.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{26}) {
        // The cast gives null if the base is not a TBaseViVur; the converter then does nothing
        // when called.
        const TPtr<TConvertisseurAffectationBulletinCompetenceAvant26> c =
            Creer<TConvertisseurAffectationBulletinCompetenceAvant26>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        // The same object is registered twice: here under a name, and below as the step to run
        // after the layout table.
        convertisseurs->AjouterConvertisseur(
            QStringLiteral("C_Cvt_AffectationBulletinCompetenceAvant26"),
            TPtr<IInterface>(c->CommeInterface()));
        convertisseurs->AjouterConvertisseurPostTable(TXiBulletin::ClassType(),
                                                      TPtr<IConvertisseurPostTable>(c.get()));
    }
    return net;
}
