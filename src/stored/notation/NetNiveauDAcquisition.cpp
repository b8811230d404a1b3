/*
 * Reads and writes acquisition levels, brings rows of older bases up to the present rules, and
 * creates the predefined levels a base lacks. The defaults by origin at the top feed both the
 * reading of old rows and the creation of new ones. Instancier chooses the layout by version,
 * declares the manager of the initial rows and, for a base below 2017, registers a converter that
 * calls a service to update abbreviations and labels. ValeurLibreNiveauDAcquisition is shared by
 * the old reading and the creation, to keep abbreviations or labels from clashing.
 */
#include "stored/notation/NetNiveauDAcquisition.h"

#include "stored/contrats/ServiceNiveauDAcquisitionFormat2017.h"
#include "stored/socle/ChoixForme.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include "core/graphisme/Couleurs.h"

#include <QRandomGenerator>

#include <cmath>

TAV_RESSOURCE(NetNiveauDAcquisition, RS_ServiceAbsent_S, "Service %s absent")

namespace {

using TOrigine = TypeOrigineCreationNiveauDAcquisition;

const TypeChoixValidationCompetence KLesDeux = [] {
    TypeChoixValidationCompetence r;
    r.Inclure(tGVC_EvaluationEtItem);
    r.Inclure(tGVC_Competence);
    return r;
}();
const TypeChoixValidationCompetence KCompetence = [] {
    TypeChoixValidationCompetence r;
    r.Inclure(tGVC_Competence);
    return r;
}();

// What a predefined level starts with besides its label, abbreviation, order and points, which are
// found elsewhere from the same origin.
struct TDefautsOrigine {
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
};

// By origin, 0 (the user's) first.
TDefautsOrigine DefautsOrigine(TOrigine AOrigine) {
    const TColor blanc = CouleurRGB(255, 255, 255);
    switch (AOrigine) {
    case OCNDA_Expert: return {CouleurRGB(0, 128, 0), KLesDeux, true};
    case OCNDA_Acquis: return {CouleurRGB(69, 184, 81), KLesDeux, false};
    // The empty braces mean valid for nothing: the two in-between levels are created, but not
    // active for either kind of validation.
    case OCNDA_PresqueAcquis: return {CouleurRGB(173, 222, 31), {}, true};
    case OCNDA_EnCoursAcquisition: return {CouleurRGB(255, 218, 1), KLesDeux, true};
    case OCNDA_DebutAcquisition: return {CouleurRGB(255, 136, 15), {}, true};
    case OCNDA_NonAcquis: return {CouleurRGB(248, 10, 10), KLesDeux, false};
    case OCNDA_Absent: return {blanc, KLesDeux, false};
    case OCNDA_NonEvalue: return {blanc, KCompetence, true};
    case OCNDA_Dispense: return {blanc, KCompetence, false};
    // Reached for the user's own levels: white, valid for nothing and open to change.
    default: return {blanc, {}, true};
    }
}

// The mean of two neighbours' points, halves up, through a 32-bit float.
TypeNote Milieu(TypeNote A, TypeNote B) { return std::floor(double(float((A + B) / 2)) + 0.5); }

// Four levels have fixed points and the two in-between ones are worked out from their neighbours:
// 40 and 25 give 32.5, rounded to 33, and 25 and 10 give 17.5, rounded to 18. Changing a fixed
// value therefore moves its neighbour too.
TypeNote PointsOrigine(TOrigine AOrigine) {
    switch (AOrigine) {
    case OCNDA_Expert: return 50;
    case OCNDA_Acquis: return 40;
    case OCNDA_PresqueAcquis:
        return Milieu(PointsOrigine(OCNDA_Acquis), PointsOrigine(OCNDA_EnCoursAcquisition));
    case OCNDA_EnCoursAcquisition: return 25;
    case OCNDA_DebutAcquisition:
        return Milieu(PointsOrigine(OCNDA_EnCoursAcquisition), PointsOrigine(OCNDA_NonAcquis));
    case OCNDA_NonAcquis: return 10;
    // From here on the result is a special mark and not a number of points; a user's level, in the
    // default case, gets the empty mark.
    case OCNDA_Absent: return NoteAbsent;
    case OCNDA_NonEvalue: return NoteNonNote;
    case OCNDA_Dispense: return NoteDispense;
    default: return NoteVide;
    }
}

// Evaluation and item were separate choices before 2017 and are now one, so either of them is
// enough: a level valid for items alone becomes valid for evaluations as well. An empty choice
// stays empty.
TypeChoixValidationCompetence ChoixDepuisAvant2017(TypeChoixValidationCompetenceAvant2017 A) {
    TypeChoixValidationCompetence r;
    if (A.Contient(tGVC_Evaluation) || A.Contient(tGVC_Item)) r.Inclure(tGVC_EvaluationEtItem);
    if (A.Contient(tGVC_CompetenceAvant2017)) r.Inclure(tGVC_Competence);
    return r;
}

// The scale's ends and middle were made valid for competences in 26 and 27.
void ValiderPourCompetences(TypeNiveauDAcquisition &AArticle) {
    // Only adds competences to the choice and removes nothing; the in-between levels, the special
    // ones and the user's own pass unchanged.
    switch (AArticle.OrigineCreation) {
    case OCNDA_Expert:
    case OCNDA_Acquis:
    case OCNDA_EnCoursAcquisition:
    case OCNDA_NonAcquis: AArticle.ActifPour.Inclure(tGVC_Competence); break;
    default: break;
    }
}

// The part common to the older layouts. The points are not taken from the row but derived from the
// origin, which must therefore be copied first; a level created by the user ends up with the empty
// mark.
template <class TNet> void LireAncien(const TNet &ANet, TypeNiveauDAcquisition &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Ordre = ANet.Ordre;
    AArticle.Abreviation = ANet.Abreviation;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Couleur = ANet.Couleur;
    AArticle.ActifPour = ChoixDepuisAvant2017(ANet.ActifPour);
    AArticle.Modifiable = ANet.Modifiable;
    AArticle.NbPoints = PointsOrigine(AArticle.OrigineCreation);
}

// Three capital letters.
QString MotAleatoire() {
    // bounded(26) gives 0 to 25, hence A to Z. Nothing here makes the word unique: the caller
    // still has to check it against the table.
    QString r;
    for (int i = 0; i < 3; ++i)
        r.append(QChar(u'A' + char16_t(QRandomGenerator::global()->bounded(26))));
    return r;
}

// Only the case of the ASCII letters is ignored.
bool EgalSansCasseAscii(const QString &A, const QString &B) {
    if (A.size() != B.size()) return false;
    // In ASCII a small letter lies 32 above its capital. Accented letters are compared as they
    // are, so É and é count as different.
    const auto bas = [](QChar C) { return C >= u'A' && C <= u'Z' ? QChar(C.unicode() + 32) : C; };
    for (qsizetype i = 0; i < A.size(); ++i)
        if (bas(A[i]) != bas(B[i])) return false;
    return true;
}

} // namespace

// Returns AValeur itself if ALibre accepts it, else a root followed by the first free number. A
// text of exactly ALongueurMax characters gives up its last one to the digit: with a maximum of 3,
// a taken ABC is tried as AB1, then AB2, while a taken AB gives AB1 with nothing cut. ALignes must
// be at least the number of rows that ALibre searches, or the loop may stop too early.
QString ValeurLibreNiveauDAcquisition(const QString &AValeur, int ALongueurMax, int64_t ALignes,
                                      const std::function<bool(const QString &)> &ALibre) {
    if (ALibre(AValeur)) return AValeur;
    const QString racine =
        AValeur.size() == ALongueurMax ? AValeur.left(ALongueurMax - 1) : AValeur;
    // At most ALignes texts are taken: one of ALignes + 1 numbers is free.
    for (int64_t i = 1; i <= ALignes + 1; ++i) {
        const QString v = racine + QString::number(i);
        if (ALibre(v)) return v;
    }
    return racine + QString::number(ALignes + 1);
}

// In the current layout ActifPour and NbPoints are taken as stored, with nothing derived from the
// origin.
void TNetNiveauDAcquisition::ConvertirDepuisNet(TPtr<IErreur> &,
                                                const TypeNetNiveauDAcquisition &ANet,
                                                TypeNiveauDAcquisition &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Ordre = ANet.Ordre;
    AArticle.Abreviation = ANet.Abreviation;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Couleur = ANet.Couleur;
    AArticle.ActifPour = ANet.ActifPour;
    AArticle.Modifiable = ANet.Modifiable;
    AArticle.NbPoints = ANet.NbPoints;
}

void TNetNiveauDAcquisition::ConvertirVersNet(TPtr<IErreur> &,
                                              const TypeNiveauDAcquisition &AArticle,
                                              TypeNetNiveauDAcquisition &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Ordre = AArticle.Ordre;
    ANet.Abreviation = AArticle.Abreviation;
    ANet.Libelle = AArticle.Libelle;
    ANet.Couleur = AArticle.Couleur;
    ANet.ActifPour = AArticle.ActifPour;
    ANet.Modifiable = AArticle.Modifiable;
    ANet.NbPoints = AArticle.NbPoints;
}

// Rows from 27 to below 2017 keep their validity for competences as stored, apart from the change
// of set type made in LireAncien.
void TNetNiveauDAcquisitionAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetNiveauDAcquisitionAvant2017 &ANet,
    TypeNiveauDAcquisition &AArticle, uint8_t) {
    LireAncien(ANet, AArticle);
}

// For rows from 26 to below 27, the main levels are also made valid for competences.
void TNetNiveauDAcquisitionAvant27::ConvertirDepuisNet(TPtr<IErreur> &,
                                                       const TypeNetNiveauDAcquisitionAvant27 &ANet,
                                                       TypeNiveauDAcquisition &AArticle, uint8_t) {
    LireAncien(ANet, AArticle);
    ValiderPourCompetences(AArticle);
}

// Uses the same row type as the layout before 27, but corrects more: the colour, the right to
// change, abbreviations that clash, then validity for competences. LireAncien must run first, as
// each correction works on the values it has copied.
void TNetNiveauDAcquisitionAvant26::ConvertirDepuisNet(TPtr<IErreur> &,
                                                       const TypeNetNiveauDAcquisitionAvant27 &ANet,
                                                       TypeNiveauDAcquisition &AArticle, uint8_t) {
    LireAncien(ANet, AArticle);
    // Drops the stored colour for the default of the origin; a level of the user's own therefore
    // turns white.
    AArticle.Couleur = DefautsOrigine(AArticle.OrigineCreation).Couleur;
    // Brings the row in line with DefautsOrigine, where the level not evaluated can be changed.
    if (AArticle.OrigineCreation == OCNDA_NonEvalue) AArticle.Modifiable = true;
    // Keeps the abbreviations of the absent and not-evaluated levels for those two: another level
    // that uses one of them, in capitals or not, is given a random word.
    if (AArticle.OrigineCreation != OCNDA_Absent && AArticle.OrigineCreation != OCNDA_NonEvalue &&
        (EgalSansCasseAscii(AArticle.Abreviation,
                            AbreviationOrigineNiveauDAcquisition(OCNDA_Absent)) ||
         EgalSansCasseAscii(AArticle.Abreviation,
                            AbreviationOrigineNiveauDAcquisition(OCNDA_NonEvalue))))
        AArticle.Abreviation = MotAleatoire();
    TBaseViVur *b = BaseViVur();
    if (b && b->XiNiveauDAcquisition) {
        const TXiNiveauDAcquisition &t = *b->XiNiveauDAcquisition;
        // Comes after the random word so that this word is checked too. The search covers the rows
        // the table holds at that moment, and a number of 0 means that the abbreviation is free.
        AArticle.Abreviation = ValeurLibreNiveauDAcquisition(
            AArticle.Abreviation, 3, t.NombreArticles(),
            [&](const QString &A) { return t.TrouverNumero(A, false) == 0; });
    }
    ValiderPourCompetences(AArticle);
}

// Goes through the origins by number, so the enumerators from OCNDA_Expert to OCNDA_Dispense must
// stay contiguous. The user's origin, 0, lies outside the loop.
void TGestionnaireArticlesInitiauxNiveauDAcquisition::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiNiveauDAcquisition) return;
    TXiNiveauDAcquisition &t = *b->XiNiveauDAcquisition;
    for (int o = OCNDA_Expert; o <= OCNDA_Dispense; ++o) {
        const auto origine = TOrigine(o);
        // An origin already present is left alone, with the user's changes to it, so a second run
        // adds no duplicate of it. A check-only run goes through the loop without writing.
        if (t.NumeroDOrigine(origine) != 0 || AVerificationSeule) continue;
        TypeNiveauDAcquisition n;
        // The defaults are set first and then overwritten field by field.
        t.ValeursParDefautDe(n);
        const TDefautsOrigine d = DefautsOrigine(origine);
        n.OrigineCreation = origine;
        // The order is the origin's own number, so new levels line up as the enumeration does.
        n.Ordre = o;
        n.Libelle = LibelleOrigineNiveauDAcquisition(origine);
        n.Abreviation = AbreviationOrigineNiveauDAcquisition(origine);
        n.Couleur = d.Couleur;
        n.ActifPour = d.ActifPour;
        n.Modifiable = d.Modifiable;
        n.NbPoints = PointsOrigine(origine);
        // Only the exemption level makes room for itself: a row that already bears its
        // abbreviation or its label is renamed first, so that the new level can have both.
        if (origine == OCNDA_Dispense) {
            // The row operations of the acquisition-level service's changes.
            if (const uint32_t a = t.TrouverNumero(n.Abreviation, false); a != 0)
                Essayer([&] {
                    // The abbreviation is in use by this very row, so the first test of
                    // ValeurLibreNiveauDAcquisition finds it taken and a numbered text results.
                    TypeNiveauDAcquisition c = *t.GetArticleExistant(a);
                    c.Abreviation = ValeurLibreNiveauDAcquisition(
                        c.Abreviation, 3, t.NombreArticles(),
                        [&](const QString &A) { return t.TrouverNumero(A, false) == 0; });
                    t.Modifier(a, c);
                    return a;
                });
            // Searched after the abbreviation has been dealt with, since the same row may hold
            // both.
            if (const uint32_t l = t.NumeroDeLibelle(n.Libelle); l != 0)
                Essayer([&] {
                    // Reads the row afresh, so an abbreviation changed just above is not put back
                    // by this write. Labels are shortened at 30 characters where abbreviations are
                    // at 3.
                    TypeNiveauDAcquisition c = *t.GetArticleExistant(l);
                    c.Libelle = ValeurLibreNiveauDAcquisition(
                        c.Libelle, 30, t.NombreArticles(),
                        [&](const QString &A) { return t.NumeroDeLibelle(A) == 0; });
                    t.Modifier(l, c);
                    return l;
                });
        }
        // The row operation of the acquisition-level service's creation from a model.
        Essayer([&] { return t.Creer(n); });
    }
}

// Hands the update of abbreviations and labels to a service of the base. Its absence or a standard
// exception becomes a child error in AErreurs and does not leave this method.
void TConvertisseurNiveauDAcquisitionAvant2017::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    TPtr<IServiceNiveauDAcquisitionFormat2017> service;
    // The base is tested before it is asked for the service; with neither base nor service the
    // same error is recorded and nothing is updated.
    if (!FBase || !FBase->TryGetExtension(service)) {
        AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                     NetNiveauDAcquisition_RS_ServiceAbsent_S),
                                                 QStringLiteral("IServiceNiveauDAcquisition"))),
                           AErreurs);
        return;
    }
    try {
        service->MajAbreviationsEtLibellesAuFormat2017(false);
    } catch (const std::exception &e) {
        AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs);
    }
}

TNetXi *TInstanciateurNiveauDAcquisition::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    // Exclusive limits in rising order: 25 gives the layout before 26, 26 the one before 27, 27
    // the one before 2017, and 2017 the current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetNiveauDAcquisitionAvant26>()},
                      {{27}, ClasseNetXi<TNetNiveauDAcquisitionAvant27>()},
                      {{2017}, ClasseNetXi<TNetNiveauDAcquisitionAvant2017>()}},
                     ClasseNetXi<TNetNiveauDAcquisition>()),
        TXiNiveauDAcquisition::ClassType(), QStringLiteral("NIVEAUDACQUISITION"),
        TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiNiveauDAcquisition::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxNiveauDAcquisition>(
                                             ABase.BaseXi(), QStringLiteral("NIVEAUDACQUISITION")));
    // No converter is looked for when no table was made.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // The converter serves only bases below 2017, whose abbreviations and labels predate the
    // format the service brings them to; it is registered for the three older layouts alike.
    if (convertisseurs && ABase.VersionBase() < TypeVersion{2017})
        convertisseurs->AjouterConvertisseur(
            QStringLiteral("C_Cvt_ConvertisseurNiveauDAcquisitionAvant2017"),
            TPtr<IInterface>(Creer<TConvertisseurNiveauDAcquisitionAvant2017>(ABase.BaseXi())
                                 ->CommeInterface()));
    return net;
}
