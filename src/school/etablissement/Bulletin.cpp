/*
 * Builds the table of report-card templates: its indexes, the rule for which templates may be
 * changed, the default records and the lookups by origin and kind. A new marks record is cleared,
 * then filled with translated titles and display choices, many of which depend on whether the
 * distribution country is Italy. A competence record starts from that same marks record and then
 * switches off or replaces parts of it. The origin stored in a record drives both the origin index
 * and the right to edit or delete, so the functions that test it must stay in step.
 */
#include "school/etablissement/Bulletin.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// Each declaration gives a symbol made of its first two arguments, such as
// TableVuz_Bulletin_RS_TitreParDefaut. The <<Période>> mark is stored in the default title as it
// stands; nothing here replaces it.
TAV_RESSOURCE(TableVuz_Bulletin, RS_TitreParDefaut, "Bulletin du <<Période>>")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Entete, "ORLEK")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Appreciations, "Appréciations")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Progression, "Progression")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Conseils, "Conseil")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Assiduite, "Assiduité")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Autonomie, "Autonomie")
TAV_RESSOURCE(TableVuz_Bulletin, RS_AppreciationGlobale, "Appréciation globale")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Commentaire1, "Compliments - Encouragements - Félicitations")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Commentaire2, "Avertissement - Blâme")
TAV_RESSOURCE(TableVuz_Bulletin, RS_CommentaireBul, "Commentaire")
TAV_RESSOURCE(TableVuz_Bulletin, RS_AppreciationDuCPE, "Appréciation CPE")
TAV_RESSOURCE(VuzGlossaireAppreciations, RS_Mentions, "Mentions")
TAV_RESSOURCE(TableVuz_Bulletin, RS_AppreciationConseilClasse, "Appréciation du conseil de classe")
TAV_RESSOURCE(TableVuz_Bulletin, RS_CreditsObtenus, "Crédits Obtenus")
TAV_RESSOURCE(TableVuz_Bulletin, RS_ValidationAnneeScolaire, "Validation année scolaire")
TAV_RESSOURCE(TableVuz_Bulletin, RS_ResultatFinal, "Résultat final")
TAV_RESSOURCE(Chaines_ClientsServeurs, RS_NotBulletinAttestationSecuriteASSR1,
              "Attestation Scolaire de Sécurité Routière")
TAV_RESSOURCE(Chaines_ClientsServeurs, RS_NotBulletinB2I, "Brevet Informatique et Internet")
TAV_RESSOURCE(Chaines_ClientsServeurs, RS_NotBulletinAFPS,
              "Unité d'enseignement \"Prévention et secours civiques de niveau 1\"")
TAV_RESSOURCE(TableVuz_Bulletin, RS_SignataireChefEtablissement, "Le chef d'établissement")
TAV_RESSOURCE(TableVuz_Bulletin, RS_Responsable, "Président du conseil de classe")
TAV_RESSOURCE(TableVuz_Bulletin, RS_SignataireChefEtablissementAdjoint,
              "Le chef d'établissement-adjoint")
TAV_RESSOURCE(TableVuz_Bulletin, RS_SignataireConseillerPrincipalDEducation,
              "Le conseiller principal d'éducation")
TAV_RESSOURCE(VuzGlossaireEltsTravailles, RS_ElementsDuProgrammeTravaillesDurantLaPeriode,
              "Éléments du programme travaillés durant la période")
TAV_RESSOURCE(TableVuz_Bulletin, RS_AvisGeneralProfPrincipal, "Appréciation générale de la classe")
TAV_RESSOURCE(TableVuz_Bulletin, RS_CommentaireDeDirIzirorar, "Commentaire de vie scolaire")

namespace {
// The text is fetched at the moment of the call and copied into the record, so a default title
// keeps the wording it had when the record was filled.
QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// Pairs a title with its shown flag. A hidden entry still receives its title, so turning it on
// later does not leave a blank heading.
TypeIntituleBulletin Intitule(const TChaineRessource &AChaine, bool AAffiche) {
    return {Texte(AChaine), AAffiche};
}

// Lists the example origins one by one rather than by range. A new example origin has to be added
// here, or the default branch makes its templates read-only.
bool EstOrigineExemple(TypeOrigineCreationBulletin AOrigine) {
    switch (AOrigine) {
    case OCB_Exemple_3emeCycle:
    case OCB_Exemple_3emeCycle_Competence:
    case OCB_Exemple_4emeCycle:
    case OCB_Exemple_4emeCycle_Competence:
    case OCB_Exemple_2emeCycle:
    case OCB_Exemple_2emeCycle_Competence: return true;
    default: return false;
    }
}

// The general appreciations of a distribution: the Italian cards show five of them under
// titles of their own.
void InitialiserAppreciationsGenerales(TypeTableauAppreciationsGenerales &AAppreciations,
                                       bool AItalie) {
    // The Italian cards reuse the same slots for other subjects: AG_Autonomie, for example,
    // carries the obtained credits and AG_Globale the validation of the school year. Code that
    // reads a slot must therefore not deduce its content from the enumerator.
    if (AItalie) {
        AAppreciations[AG_Assiduite] =
            Intitule(TableVuz_Bulletin_RS_AppreciationConseilClasse, true);
        AAppreciations[AG_Autonomie] = Intitule(TableVuz_Bulletin_RS_CreditsObtenus, true);
        AAppreciations[AG_Globale] = Intitule(TableVuz_Bulletin_RS_ValidationAnneeScolaire, true);
        AAppreciations[AG_Mention] = Intitule(TableVuz_Bulletin_RS_ResultatFinal, true);
    } else {
        AAppreciations[AG_Assiduite] = Intitule(TableVuz_Bulletin_RS_Assiduite, false);
        AAppreciations[AG_Autonomie] = Intitule(TableVuz_Bulletin_RS_Autonomie, false);
        AAppreciations[AG_Globale] = Intitule(TableVuz_Bulletin_RS_AppreciationGlobale, true);
        AAppreciations[AG_Mention] = Intitule(VuzGlossaireAppreciations_RS_Mentions, false);
    }
    // These four slots have the same title and visibility in both layouts, so they sit outside the
    // country test.
    AAppreciations[AG_Commentaire1] = Intitule(TableVuz_Bulletin_RS_Commentaire1, false);
    AAppreciations[AG_Commentaire2] = Intitule(TableVuz_Bulletin_RS_Commentaire2, false);
    AAppreciations[AG_Commentaire3] = Intitule(TableVuz_Bulletin_RS_CommentaireBul, false);
    AAppreciations[AG_CPE] = Intitule(TableVuz_Bulletin_RS_AppreciationDuCPE, true);
}
} // namespace

// Keeps references to the header and signature tables, which must outlive this one. The kind comes
// before the name in the first index, so a name has to be unique within its kind and one kind's
// templates come out in name order.
TXiBulletin_Base::TXiBulletin_Base(TXiEntete &AEntetes, TXiSignature &ASignatures)
    : TXiClientServeur(u"TXiBulletin"_s), FEntetes(AEntetes), FSignatures(ASignatures) {
    FIndexGenreNom = CreerIndex(true, {u"GenreMaquette"_s, u"Nom"_s});
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeBulletin>(&ModeIndexOrigineCreation),
                                       {u"OrigineCreation"_s});
    FClesEnteteEtSignatures.CreerIndex(*this);
}

// The inherited declarations come first, then the keys by which a template refers to its header
// and its signatures.
void TXiBulletin_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    FClesEnteteEtSignatures.DeclarerReferencements(*this, FEntetes, FSignatures);
}

// Decides, record by record, how the origin index treats a template. User templates share one
// origin, so a unique entry would let just one of them exist; they stay out of the index. The
// upper bound is the last named origin, so an origin added after it must move this bound or its
// templates will be indexed as duplicates.
TypeModeIndexation TXiBulletin_Base::ModeIndexOrigineCreation(const TypeBulletin &ARecord) {
    if (ARecord.OrigineCreation == OCB_Utilisateur) return TypeModeIndexation::modeNonIndexe;
    return ARecord.OrigineCreation <= OCB_Exemple_2emeCycle_Competence
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonUnique;
}

// A missing row gives false because the pointer is tested first. Origins are accepted by name, so
// one that is neither the user's nor an example is refused by default.
bool TXiBulletin::EstModifiable(uint32_t ANumero) const {
    const TypeBulletin *r = Get(ANumero);
    return r && (r->OrigineCreation == OCB_Utilisateur || EstOrigineExemple(r->OrigineCreation));
}

bool TXiBulletin::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

// Fills a whole marks record. The clearing comes first and wipes whatever the caller had put in
// the record, so a caller must set its own values, such as the name, afterwards. Fields not
// assigned below keep their cleared value.
void TXiBulletin::ValeursParDefautDe(TypeBulletin &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCB_Utilisateur;
    ARecord.GenreMaquette = tGMB_Notes;
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    // A null service counts as not Italy, which selects the standard layout without dereferencing
    // the pointer.
    const bool italie = information && information->PaysDistribution() == ITALIE;

    ARecord.Titre = Texte(TableVuz_Bulletin_RS_TitreParDefaut);
    ARecord.AfficherEnTete = true;
    ARecord.AfficherNaissance = true;
    ARecord.AfficherEffectif = !italie;
    ARecord.AfficherProfPrincipal = !italie;
    ARecord.AfficherDestinataire = AD_AfficherAdresse;
    ARecord.DestinataireFormatEnveloppe = true;
    ARecord.AfficherNombreHeuresManqueesService = italie;
    ARecord.AfficherMoyenneEleve = true;
    ARecord.AfficherMoyenneSaisie = italie;
    ARecord.GriserLaColonne = italie;
    ARecord.AfficherMoyenneEleveEnGras = !italie;
    ARecord.AfficherMoyenneClasse = !italie;
    ARecord.AfficherMoyenneGenerale = !italie;
    // Three columns are titled but at most the first is shown: visible in the standard layout,
    // hidden in the Italian one. NombreAppreciations below matches these three entries.
    ARecord.Appreciations = {Intitule(TableVuz_Bulletin_RS_Appreciations, !italie),
                             Intitule(TableVuz_Bulletin_RS_Progression, false),
                             Intitule(TableVuz_Bulletin_RS_Conseils, false)};
    ARecord.NombreAppreciations = 3;
    ARecord.AfficherAbsences_Pied = !italie;
    ARecord.AfficherRetards_Pied = !italie;
    // The orientation entries are addressed from 1 to 4, not from 0.
    for (size_t o = 1; o <= 4; ++o) ARecord.OrientationVisible[o] = !italie;
    InitialiserAppreciationsGenerales(ARecord.AppreciationsGenerales, italie);
    ARecord.NombreAppreciationsGenerales = 3;
    ARecord.AfficherResponsable = italie;
    ARecord.NomSignataire = Texte(italie ? TableVuz_Bulletin_RS_Responsable
                                         : TableVuz_Bulletin_RS_SignataireChefEtablissement);
    ARecord.NomCoSignataire = Texte(TableVuz_Bulletin_RS_SignataireChefEtablissementAdjoint);
    ARecord.NomSignataire3 = Texte(TableVuz_Bulletin_RS_SignataireConseillerPrincipalDEducation);
    // The class appreciations get titles in two slots here, and the other slots stay cleared.
    ARecord.AppreciationsDeClasse[AG_Assiduite] =
        Intitule(TableVuz_Bulletin_RS_AvisGeneralProfPrincipal, false);
    ARecord.AppreciationsDeClasse[AG_CPE] =
        Intitule(TableVuz_Bulletin_RS_CommentaireDeDirIzirorar, true);

    // Whatever the country.
    ARecord.OrientationPortrait = true;
    ARecord.NomEntete = Texte(TableVuz_Bulletin_RS_Entete);
    ARecord.ASSR = Intitule(Chaines_ClientsServeurs_RS_NotBulletinAttestationSecuriteASSR1, false);
    ARecord.B2I = Intitule(Chaines_ClientsServeurs_RS_NotBulletinB2I, false);
    ARecord.AFPS = Intitule(Chaines_ClientsServeurs_RS_NotBulletinAFPS, false);
    // Each block starts with its flag off and a white background.
    for (TypeEsthetiqueBulletin &bloc : ARecord.EsthetiqueBulletin)
        bloc = {false, CouleurFondParDefaut};
    // The header number must not be 0, so the header table supplies its default one at the time of
    // the call.
    ARecord.NumeroEntete = FEntetes.NumeroEnteteParDefaut();
    ARecord.NbMaxEltTravailles = 5;
    ARecord.LegendeElementsTravailles =
        Texte(VuzGlossaireEltsTravailles_RS_ElementsDuProgrammeTravaillesDurantLaPeriode);
}

// Runs the marks defaults first, then overrides them. The order matters: calling
// ValeursParDefautDe later would clear the record and bring back the marks kind and its averages.
void TXiBulletin::InitialiserBulletinCompetence(TypeBulletin &ARecord) const {
    ValeursParDefautDe(ARecord);
    ARecord.GenreMaquette = tGMB_Competences;
    // Some of these flags are already cleared by the marks defaults. Setting them again keeps the
    // competence layout the same if those defaults change.
    ARecord.AfficherVolumeHoraire = false;
    ARecord.AfficherCoefficient = false;
    ARecord.AfficherNombreDevoirs = false;
    ARecord.AfficherMoyenneEleve = false;
    ARecord.GriserLaColonne = false;
    ARecord.AfficherMoyenneEleveEnGras = false;
    ARecord.AfficherNbPointsEleve = true;
    ARecord.AfficherMoyenneClasse = false;
    ARecord.AfficherMoyenneInfSup = false;
    ARecord.AfficherRappelMoyenne = false;
    ARecord.AfficherMoyenneAnnuelle = false;
    ARecord.AfficherClassementEleve = false;
    ARecord.EvolutionEleve = {};
    ARecord.AfficherMoyenneGenerale = false;
    // The columns and their count are emptied together, so the count does not announce entries
    // that have no title.
    ARecord.Appreciations = {};
    ARecord.NombreAppreciations = 0;
    ARecord.AfficherMoyenneSupInf_Classe = false;
    ARecord.AfficherRepartitionMoyenne_Classe = false;
    ARecord.AfficherEngagements = false;
    ARecord.ParamCorpsAncienBulletinCompetence = {};
    ARecord.ParamCorpsAncienBulletinCompetence.Init();
    // The competence body starts with a single kind in its set, tGBC_ParMatiere.
    ARecord.ParamCorpsBulletinCompetence =
        TypeParamCorpsBulletinCompetence::Create(TypeGenresBulletinCompetence{tGBC_ParMatiere});
}

// The leading :: picks the free function; without it the name would resolve to this member, which
// does not take an index. User templates are absent from the index, so their origin finds none.
uint32_t TXiBulletin::NumeroDOrigine(TypeOrigineCreationBulletin AOrigine) const {
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

// Goes through the origin, not the kind, because many templates can share a kind while a
// predefined origin belongs to one row.
uint32_t TXiBulletin::BulletinStandard(TypeGenreMaquetteBulletin AGenre) const {
    switch (AGenre) {
    case tGMB_Notes: return NumeroDOrigine(OCB_Pre_Standard);
    case tGMB_Competences: return NumeroDOrigine(OCB_Pre_StandardCompetence);
    default: return 0;
    }
}

// Uses the kind, first key of the index, to select the rows; the second key then gives their
// order.
TCardinalDynArray TXiBulletin::BulletinsDuGenre(TypeGenreMaquetteBulletin AGenre) const {
    return NumerosDeChamp(*FIndexGenreNom, &TypeBulletin::GenreMaquette, AGenre, 1);
}

TypeOrigineCreationBulletin TXiBulletin::GetOrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeBulletin::OrigineCreation, OCB_Utilisateur);
}

TypeGenreMaquetteBulletin TXiBulletin::GetGenreMaquette(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeBulletin::GenreMaquette, tGMB_Notes);
}

// Stops at the first template that shows the credits. The numbers come from walking this table,
// which is why Get is not tested for null.
bool TXiBulletin::AucunBulletinAvecECTS() const {
    for (const uint32_t n : *this)
        if (Get(n)->AfficherECTS) return false;
    return true;
}

int32_t TXiBulletin::PremiereColonneAppreciationAffichee(uint32_t ANumero) const {
    const TypeBulletin *r = Get(ANumero);
    if (!r) return 0;
    // The loop counts from 0 and the result from 1: with the first column hidden and the second
    // shown, c is 1 and the result is 2. This leaves 0 free to mean that no column is shown.
    for (size_t c = 0; c < r->Appreciations.size(); ++c)
        if (r->Appreciations[c].Affiche) return int32_t(c + 1);
    return 0;
}
