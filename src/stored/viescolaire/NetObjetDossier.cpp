/*
 * Converts the objects of pupils' files between three generations of OBJETDOSSIER records and the
 * rows in memory, and provides the predefined objects. The two later layouts name the sub-category
 * by ident, translated at once; the oldest holds only a genre, which its reader hands to a
 * converter that settles it after the reading. That converter must therefore be in the base's
 * dictionary before the records are read, which the instantiator sees to. The manager of initial
 * rows works from one ordered table: its first ranks are ensured in every base, the others only
 * where the table was empty.
 */
#include "stored/viescolaire/NetObjetDossier.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/SousCategorieObjetDossier.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/graphisme/Couleurs.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <iterator>

// Except for the last, these texts are the labels of the predefined objects, and they also serve
// as a search key: an object without the expected origin is recognised by its category and
// translated label. Rewording one means that objects bearing the former text are no longer found
// that way. The last is an error message taking the object's ident, then the unknown genre.
TAV_RESSOURCE(NetObjetDossier, RS_EnvoiCourrier, "Envoi courrier")
TAV_RESSOURCE(NetObjetDossier, RS_AlerteFamille, "Alerte de la famille")
TAV_RESSOURCE(NetObjetDossier, RS_SignalementAcademique, "Signalement académique")
TAV_RESSOURCE(NetObjetDossier, RS_AccidentParent, "Accident d'un parent")
TAV_RESSOURCE(NetObjetDossier, RS_DecesFratrie, "Décès dans la fratrie")
TAV_RESSOURCE(NetObjetDossier, RS_DecesParent, "Décès d'un parent")
TAV_RESSOURCE(NetObjetDossier, RS_Demenagement, "Déménagement")
TAV_RESSOURCE(NetObjetDossier, RS_Divorce, "Divorce/Séparation")
TAV_RESSOURCE(NetObjetDossier, RS_MaladieParent, "Maladie d'un parent")
TAV_RESSOURCE(NetObjetDossier, RS_Accident, "Accident")
TAV_RESSOURCE(NetObjetDossier, RS_Maladie, "Longue maladie")
TAV_RESSOURCE(NetObjetDossier, RS_Hospitalisation, "Hospitalisation")
TAV_RESSOURCE(NetObjetDossier, RS_ViolencePhysique, "Violence physique")
TAV_RESSOURCE(NetObjetDossier, RS_Insulte, "Insulte")
TAV_RESSOURCE(NetObjetDossier, RS_ViolenceVerbale, "Violence verbale")
TAV_RESSOURCE(NetObjetDossier, RS_Degradation, "Dégradation")
TAV_RESSOURCE(NetObjetDossier, RS_Vols, "Vols")
TAV_RESSOURCE(NetObjetDossier, RS_Incivisme, "Incivisme")
TAV_RESSOURCE(NetObjetDossier, RS_Dissipation, "Dissipation")
TAV_RESSOURCE(NetObjetDossier, RS_JetsPierre, "Jets de pierre ou autres projectiles")
TAV_RESSOURCE(NetObjetDossier, RS_Intrusion, "Intrusion de personnes étrangères à l'établissement")
TAV_RESSOURCE(NetObjetDossier, RS_FausseAlarme, "Fausse alarme (incendie, bombe)")
TAV_RESSOURCE(NetObjetDossier, RS_EnvoiFax, "Envoi fax")
TAV_RESSOURCE(NetObjetDossier, RS_VisiteEntreprise, "Visite entreprise")
TAV_RESSOURCE(NetObjetDossier, RS_AppelTel, "Appel téléphonique")
TAV_RESSOURCE(NetObjetDossier, RS_Autres, "Autres")
TAV_RESSOURCE(NetObjetDossier, RS_AbsencesMultiples, "Absences non justifiées multiples")
TAV_RESSOURCE(NetObjetDossier, RS_GenreInconnu, "Objet %d : sous-catégorie inconnue %d")

namespace {

using TObjDos = TypeObjetDossier;

// Every field the three layouts share, in either direction.
template <class A, class B> void CopierChampsObjDos(const A &ADe, B &AVers) {
    // Fields left out need care of their own: the origin and category are converted between
    // integer and enumeration, and the history flag and sub-category are not handled alike in all
    // layouts.
    AVers.Ident = ADe.Ident;
    AVers.Libelle = ADe.Libelle;
    AVers.DossierObligatoire = ADe.DossierObligatoire;
    AVers.Couleur = ADe.Couleur;
    AVers.PublicationWeb = ADe.PublicationWeb;
}

// Only the low byte of each stored integer is kept, so 0x0103 is read as 3. The result is not
// compared with the known enumerators.
template <class TNet> void LireEnumerationsObjDos(const TNet &ANet, TObjDos &AArticle) {
    AArticle.OrigineCreation = TypeOrigineCreationObjetDossier(ANet.OrigineCreation & 0xFF);
    AArticle.GenreCategorieDossier = TypeGenreCategorieDossier(ANet.GenreCategorieDossier & 0xFF);
}

// Gives null when the converter has no school base, rather than reading through a null pointer.
const TXiClientServeur_ *SousCategories(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiSousCategorieObjetDossier : nullptr;
}

// The instantiator registers the converter under this key and the reader of the oldest records
// looks it up by the same one; the two must agree, or the genres are dropped silently. It also
// accompanies the errors the converter reports.
const QString KConvertisseurSousCategorie =
    QStringLiteral("C_Cvt_SousCategorieObjetDossierDizudoAvant26");

// One predefined object. Label, category and sub-category are also written to an object that is
// adopted or refreshed; the obligation and colour serve at creation only, so later choices of the
// user are kept.
struct TObjetPredefini {
    TypeOrigineCreationObjetDossier Origine;
    TypeGenreCategorieDossier Categorie;
    // A reference to the resource, not its text: the label is loaded in the current translation
    // each time the object is ensured.
    const TChaineRessource &Libelle;
    bool Obligatoire;
    TColor Couleur;
    // Whether an object already found by its origin is rewritten. Ignored for rank 0, which
    // follows the manager's own Rafraichir.
    bool Rafraichir;
    TypeOrigineCreationSousCategorieObjetDossier SousCategorie; // the user's: none
};

#define TAV_R(NOM) NetObjetDossier_##NOM
constexpr TColor KSarcelle = CouleurRGB(0, 128, 128), KPrune = CouleurRGB(128, 0, 128),
                 KBlanc = CouleurRGB(255, 255, 255), KJaune = CouleurRGB(255, 255, 0),
                 KBleu = CouleurRGB(0, 0, 255);
// The three of every base, then the twenty-four of a new one.
const TObjetPredefini KObjets[] = {
    {OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, TAV_R(RS_EnvoiCourrier), false, KSarcelle, false,
     OCSCOD_Utilisateur},
    {OCOD_Pre_Absenteisme_SignalementALaFamille, CD_Absenteisme, TAV_R(RS_AlerteFamille), false,
     KPrune, false, OCSCOD_Utilisateur},
    {OCOD_Pre_Absenteisme_SignalementAcademique, CD_Absenteisme, TAV_R(RS_SignalementAcademique),
     false, KPrune, false, OCSCOD_Utilisateur},
    {OCOD_Expl_Social_AccidentParent, CD_Social, TAV_R(RS_AccidentParent), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Social_DecesFratrie, CD_Social, TAV_R(RS_DecesFratrie), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Social_DecesPArent, CD_Social, TAV_R(RS_DecesParent), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Social_Demenagement, CD_Social, TAV_R(RS_Demenagement), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Social_Divorce, CD_Social, TAV_R(RS_Divorce), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Social_MaladieParent, CD_Social, TAV_R(RS_MaladieParent), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Sante_Accident, CD_Sante, TAV_R(RS_Accident), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Sante_Maladie, CD_Sante, TAV_R(RS_Maladie), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Sante_Hospitalisation, CD_Sante, TAV_R(RS_Hospitalisation), false, KBlanc, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, TAV_R(RS_ViolencePhysique), true,
     CouleurRGB(255, 0, 0), true, OCSCOD_AtteintesAAutrui},
    {OCOD_Expl_Comportement_Insulte, CD_Comportement, TAV_R(RS_Insulte), true, KBleu, false,
     OCSCOD_AtteintesAAutrui},
    {OCOD_Expl_Comportement_ViolenceVerbale, CD_Comportement, TAV_R(RS_ViolenceVerbale), true,
     KBleu, false, OCSCOD_AtteintesAAutrui},
    {OCOD_Expl_Comportement_Degradation, CD_Comportement, TAV_R(RS_Degradation), true, KJaune,
     false, OCSCOD_AtteintesAuxBiens},
    {OCOD_Expl_Comportement_Vols, CD_Comportement, TAV_R(RS_Vols), true, KJaune, false,
     OCSCOD_AtteintesAuxBiens},
    {OCOD_Expl_Comportement_Incivisme, CD_Comportement, TAV_R(RS_Incivisme), false,
     CouleurRGB(0, 128, 0), false, OCSCOD_AtteintesAuxBiens},
    {OCOD_Expl_Comportement_Dissipation, CD_Comportement, TAV_R(RS_Dissipation), false, KSarcelle,
     false, OCSCOD_Utilisateur},
    {OCOD_Expl_Comportement_JetsPierreOuAutres, CD_Comportement, TAV_R(RS_JetsPierre), true, KJaune,
     false, OCSCOD_AtteintesALaSecurite},
    {OCOD_Expl_Comportement_IntrusionPersonneEtrangere, CD_Comportement, TAV_R(RS_Intrusion), true,
     KJaune, false, OCSCOD_AtteintesALaSecurite},
    {OCOD_Expl_Comportement_FausseAlarme, CD_Comportement, TAV_R(RS_FausseAlarme), true, KJaune,
     false, OCSCOD_AtteintesALaSecurite},
    {OCOD_Expl_Stage_EnvoiFax, CD_Stage, TAV_R(RS_EnvoiFax), false, KSarcelle, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Stage_VisiteEntreprise, CD_Stage, TAV_R(RS_VisiteEntreprise), false, KSarcelle,
     false, OCSCOD_Utilisateur},
    {OCOD_Expl_Stage_AppelTel, CD_Stage, TAV_R(RS_AppelTel), false, KSarcelle, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_Stage_Autres, CD_Stage, TAV_R(RS_Autres), false, KSarcelle, false,
     OCSCOD_Utilisateur},
    {OCOD_Expl_AbsencesNonJustifieesMultiples, CD_Absenteisme, TAV_R(RS_AbsencesMultiples), false,
     KPrune, false, OCSCOD_Utilisateur},
};
#undef TAV_R
// Splits KObjets by position: ranks 0 to 2 are ensured in every base, ranks 3 to 26 in a new one.
// Moving a row across this limit changes which bases receive it, and rank 0 has to remain the mail
// object, whose number is given to the table.
constexpr int NombreObjetsDeToutesBases = 3;

} // namespace

void TNetObjetDossier::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObjetDossier &ANet,
                                          TypeObjetDossier &AArticle, uint8_t) {
    CopierChampsObjDos(ANet, AArticle);
    LireEnumerationsObjDos(ANet, AArticle);
    AArticle.Historique = ANet.Historique;
    // The record names the sub-category by its ident, the row by its number in the sub-category
    // table; problems of translation go to AErreurs.
    AArticle.NumeroSousCategorieObjetDossier = TraduireIdentEnNumero(
        SousCategories(*this), ANet.IdentSousCategorieObjetDossier, false, this, AErreurs);
}

void TNetObjetDossier::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeObjetDossier &AArticle,
                                        TypeNetObjetDossier &ANet, uint8_t, uint32_t) {
    CopierChampsObjDos(AArticle, ANet);
    // The enumerations are stored widened to 32 bits; reading takes back the low byte, so their
    // values must stay below 256.
    ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    ANet.GenreCategorieDossier = uint32_t(AArticle.GenreCategorieDossier);
    ANet.Historique = AArticle.Historique;
    ANet.IdentSousCategorieObjetDossier = TraduireNumeroEnIdent(
        SousCategories(*this), AArticle.NumeroSousCategorieObjetDossier, false, this, AErreurs);
}

void TNetObjetDossierAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetObjetDossierAvant2017 &ANet,
                                                   TypeObjetDossier &AArticle, uint8_t) {
    CopierChampsObjDos(ANet, AArticle);
    LireEnumerationsObjDos(ANet, AArticle);
    // No history flag is taken from this layout, so the row is explicitly marked as not
    // historical.
    AArticle.Historique = false;
    AArticle.NumeroSousCategorieObjetDossier = TraduireIdentEnNumero(
        SousCategories(*this), ANet.IdentSousCategorieObjetDossier, false, this, AErreurs);
}

void TNetObjetDossierAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &,
                                                     const TypeNetObjetDossierAvant26_0_0 &ANet,
                                                     TypeObjetDossier &AArticle, uint8_t) {
    CopierChampsObjDos(ANet, AArticle);
    LireEnumerationsObjDos(ANet, AArticle);
    // The sub-category is left at 0 for now. This record carries a genre instead of an ident, and
    // the pair of object ident and genre is kept until the reading is over. Without a dictionary,
    // or with no converter of the expected type under the key, the object simply stays without a
    // sub-category.
    AArticle.Historique = false;
    AArticle.NumeroSousCategorieObjetDossier = 0;
    const TPtr<IInterface> c =
        Convertisseurs() ? Convertisseurs()->Get(KConvertisseurSousCategorie) : nullptr;
    if (auto *convertisseur =
            dynamic_cast<TConvertisseurSousCategorieObjetDossierDizudoAvant26 *>(c.get()))
        convertisseur->Ajouter(ANet.Ident, ANet.GenreSousCategorieDossier);
}

void TConvertisseurSousCategorieObjetDossierDizudoAvant26::Ajouter(uint32_t AIdent,
                                                                   uint32_t AGenre) {
    // The first genre given for an ident wins: after (7, 2), a call with (7, 3) changes nothing.
    // FIdents holds each ident once and keeps the order of reading, in which the objects are later
    // treated.
    if (FGenres.contains(AIdent)) return;
    FIdents.append(AIdent);
    FGenres.insert(AIdent, AGenre);
}

// Turns the genres gathered by Ajouter into sub-category numbers, once objects can be looked up by
// ident. It needs both tables and does nothing if either is absent.
void TConvertisseurSousCategorieObjetDossierDizudoAvant26::TraiterPostLecture(
    TPtr<IErreur> &AErreurs) {
    if (!FBase || !FBase->XiObjetDossier || !FBase->XiSousCategorieObjetDossier) return;
    TXiObjetDossier &objets = *FBase->XiObjetDossier;
    for (const uint32_t ident : FIdents) {
        const uint32_t n = objets.NumeroDeIdent(ident);
        // No object bears this ident in the table, so there is nothing to update; it is passed
        // over without an error.
        if (!n) continue;
        const uint32_t genre = FGenres.value(ident);
        // Checked before the cast below, so that a value beyond the last accepted enumerator never
        // reaches the lookup. The object keeps the 0 set when it was read, and the next ones are
        // still treated.
        if (genre > uint32_t(OCSCOD_AutresFaitsDeViolence)) {
            AjouterErreurFille(
                NouvelleErreur(Format(
                    ChargerChaineRessourceTraduite(NetObjetDossier_RS_GenreInconnu), ident, genre)),
                AErreurs, KConvertisseurSousCategorie);
            continue;
        }
        // A genre of 0 means no sub-category. Any other accepted value is taken directly as the
        // origin of a predefined sub-category, so those enumerators must keep their numeric values
        // for old bases to be read correctly.
        const uint32_t sousCategorie =
            genre ? FBase->XiSousCategorieObjetDossier->NumeroDeOrigineCreation(
                        TypeOrigineCreationSousCategorieObjetDossier(genre))
                  : 0;
        // The row operation of the object service's change of sub-category
        // (IServiceObjetDossier.ModifierNumeroSousCategorieObjetDossier).
        TObjDos o = *objets.GetArticleExistant(n);
        // Avoids a useless write, notably for genre 0, where the reading has already left 0.
        if (o.NumeroSousCategorieObjetDossier == sousCategorie) continue;
        o.NumeroSousCategorieObjetDossier = sousCategorie;
        // A refused change is reported for this object alone; the loop goes on with the others.
        try {
            objets.Modifier(n, o);
        } catch (const std::exception &e) {
            AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs,
                               KConvertisseurSousCategorie);
        }
    }
}

// Ensures the predefined object of a rank and returns its number. It is sought by origin, then by
// category and label, and created only if both fail. When only checking, nothing is written, and
// the result is the number found or 0. ARang indexes KObjets unchecked, so the caller must stay
// within its bounds.
uint32_t TGestionnaireArticlesInitiauxObjetDossier::AssurerObjet(int ARang,
                                                                 bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiObjetDossier) return 0;
    TXiObjetDossier &objets = *b->XiObjetDossier;
    const TObjetPredefini &p = KObjets[ARang];
    // Among the table's rows, only physical violence asks to be refreshed; for the mail object the
    // manager's field decides.
    const bool rafraichir = ARang == 0 ? Rafraichir : p.Rafraichir;
    const QString libelle = ChargerChaineRessourceTraduite(p.Libelle);
    // The sub-category is found by its origin, so the predefined sub-categories should exist
    // before the objects that use them. OCSCOD_Utilisateur marks an object without one, which
    // gives 0, as does an absent table.
    const uint32_t sousCategorie =
        p.SousCategorie == OCSCOD_Utilisateur || !b->XiSousCategorieObjetDossier
            ? 0
            : b->XiSousCategorieObjetDossier->NumeroDeOrigineCreation(p.SousCategorie);
    // The row operation of the object service's change (IServiceObjetDossier.Modifier).
    const auto modifier = [&](uint32_t ANumero, bool AAvecOrigine) {
        // Works on a copy of the row, so the colour, obligation, web publication and history flag
        // stay as they are in the base. The origin is written only for an object recognised by its
        // label; one found by origin already has it.
        TObjDos o = *objets.GetArticleExistant(ANumero);
        o.Libelle = libelle;
        o.GenreCategorieDossier = p.Categorie;
        o.NumeroSousCategorieObjetDossier = sousCategorie;
        if (AAvecOrigine) o.OrigineCreation = p.Origine;
        objets.Modifier(ANumero, o);
        return ANumero;
    };
    if (const uint32_t n = objets.NumeroDeOrigineCreation(p.Origine)) {
        // The object exists whatever becomes of the refresh, so its number is returned without
        // regard to the outcome of the attempt.
        if (rafraichir && !AVerificationSeule) Essayer([&] { return modifier(n, false); });
        return n;
    }
    // Category and label must both match: an object labelled like the health accident but filed
    // under another category is not adopted.
    const uint32_t n = objets.NumeroDeCategorieEtLibelle(p.Categorie, libelle);
    if (AVerificationSeule) return n;
    if (n) {
        // Giving the origin to the adopted object lets the next call find it by origin, even if
        // the user has renamed it since.
        Essayer([&] { return modifier(n, true); });
        return n;
    }
    // The number of the new object comes back through Essayer. Unlike the adoption above, creation
    // also applies the predefined colour and obligation, and leaves the object unpublished on the
    // web.
    return Essayer([&] {
        // The row operation of the object service's creation (IServiceObjetDossier.Creer).
        TObjDos o = objets.Defaut();
        o.Libelle = libelle;
        o.GenreCategorieDossier = p.Categorie;
        o.OrigineCreation = p.Origine;
        o.DossierObligatoire = p.Obligatoire;
        o.Couleur = p.Couleur;
        o.NumeroSousCategorieObjetDossier = sousCategorie;
        o.PublicationWeb = false;
        return objets.Creer(o);
    });
}

void TGestionnaireArticlesInitiauxObjetDossier::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiObjetDossier) return;
    // Rank 0 is treated apart because the table must know which object stands for the sending of
    // mail. The number is set even when only checking, and may then be 0 if no such object was
    // found.
    const uint32_t envoi = AssurerObjet(0, AVerificationSeule);
    b->XiObjetDossier->SetNumeroObjetEnvoiCourrier(envoi);
    for (int r = 1; r < NombreObjetsDeToutesBases; ++r) AssurerObjet(r, AVerificationSeule);
}

void TGestionnaireArticlesInitiauxObjetDossier::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    // The further objects are starting content. If the table held even one row beforehand they are
    // not added, so those a user has deleted do not come back.
    if (ANombreArticlesAvant != 0) return;
    // Runs from rank 3 to the end of the table, so a row appended to KObjets is included without
    // other changes.
    for (int r = NombreObjetsDeToutesBases; r < int(std::size(KObjets)); ++r)
        AssurerObjet(r, false);
}

TNetXi *TInstanciateurObjetDossier::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // Below 26 the genre layout is used, as for a base at 25; from 26 up to but not including
    // 2017, the layout with a sub-category ident but no history flag; from 2017, the current one.
    // The minimum version differs by product: 20 for one, 16 for the other.
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{26}, ClasseNetXi<TNetObjetDossierAvant26_0_0>()},
                                          {{2017}, ClasseNetXi<TNetObjetDossierAvant2017>()}},
                                         ClasseNetXi<TNetObjetDossier>()),
                            TXiObjetDossier::ClassType(), QStringLiteral("OBJETDOSSIER"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {16, 0, 0, 0}}}),
                            ATaille, AOption, false);
    const TPtr<TGestionnaireArticlesInitiauxObjetDossier> gestionnaire =
        Creer<TGestionnaireArticlesInitiauxObjetDossier>(ABase.BaseXi(),
                                                         QStringLiteral("OBJETDOSSIER"));
    // With this off, a mail object found by its origin keeps the label, category and sub-category
    // it has in the base.
    gestionnaire->Rafraichir = false;
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiObjetDossier::ClassType(), gestionnaire);
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // Only the layout below 26 feeds this converter, so later bases do without it. It is
    // registered here, when the table is created, because the reader looks it up for each record.
    // The cast gives null if the base is of another type, a case TraiterPostLecture checks before
    // using it.
    if (convertisseurs && version < TypeVersion{26})
        convertisseurs->AjouterConvertisseur(
            KConvertisseurSousCategorie,
            TPtr<IInterface>(Creer<TConvertisseurSousCategorieObjetDossierDizudoAvant26>(
                                 dynamic_cast<TBaseViVur *>(ABase.BaseXi()))
                                 ->CommeInterface()));
    return net;
}
