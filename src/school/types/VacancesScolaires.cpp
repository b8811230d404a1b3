/*
 * Reads one zone's school holidays from an XML document and derives from them the first and last
 * days of a school year. The constructor of the reader settles the year, then loads the periods
 * once; the date getters and the table getter work on that loaded list alone. Each stored period
 * runs from the last school day to the day of resumption, so its bounds are themselves school
 * days, and the year's limits are found by looking for the period around a pivot date. Static
 * tables link zones to their labels in the document and academies to their zones and departments.
 */
#include "school/types/VacancesScolaires.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "core/systeme/InformationApplication.h"
#include "core/texte/Conversions.h"
#include "core/xml/DomXml.h"
#include "school/types/FichierVacances.h"

#include <cmath>

namespace {

// Indexed by the value of TypeZoneDeVacances, so the order must follow the enumeration: ZoneCorse
// is 4 and takes the fifth entry. The texts are matched against the libelle attribute of the zones
// in the document, so changing one makes its zone find no period.
constexpr QStringView LibellesZones[] = {
    u"",
    u"A",
    u"B",
    u"C",
    u"Corse",
    u"Guadeloupe",
    u"Martinique",
    u"Guyane",
    u"Réunion",
    u"Mayotte",
    u"Calédonie",
    u"Polynésie",
    u"StPierreMiquelon",
    u"WallisFutuna",
};

// An XPath literal between double quotes; false for a text that holds one, which no such
// literal can carry.
bool LitteralXPath(const QString &ATexte, QString &ALitteral) {
    if (ATexte.contains(u'"')) return false;
    ALitteral = u'"' + ATexte + u'"';
    return true;
}

// A date of the file, "yyyy-mm-dd", by its three parts.
struct TDateFichier {
    // The parts are cut at fixed positions and the separators are not looked at: "2024-10-19"
    // gives 2024, 10 and 19. Month and day therefore need their leading zero.
    int32_t Annee, Mois, Jour;
    explicit TDateFichier(const QString &ATexte)
        : Annee(TexteEnInt32(ATexte.mid(0, 4))), Mois(TexteEnInt32(ATexte.mid(5, 2))),
          Jour(TexteEnInt32(ATexte.mid(8, 2))) {}
};

TDateTime Date(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// Looks only at direct children and skips those that are not text, such as an XML comment. ANoeud
// is dereferenced at once, so the caller must have tested it.
QString TexteDuPremierEnfantTexte(const TPtr<INoeudXml> &ANoeud) {
    for (TPtr<INoeudXml> n = ANoeud->firstChild(); n; n = n->nextSibling())
        if (n->nodeType() == TEXT_NODE) return n->nodeValue();
    return QString();
}

// Counts both bounds and drops the time of day: 19 October to 4 November is 16 days apart and
// counts 17.
int32_t JoursDe(const TypeIntervalDateTime &AIntervalle) {
    return int32_t(std::trunc(AIntervalle.DateFin) - std::trunc(AIntervalle.DateDebut)) + 1;
}

} // namespace

QString LibelleZoneDeVacances(TypeZoneDeVacances AZone) {
    // The bound test covers a number cast to the enumeration that lies past the last zone; the
    // enumeration is unsigned, so no lower test is needed.
    return AZone < std::size(LibellesZones) ? LibellesZones[AZone].toString() : QString();
}

bool ZoneEnAnneeCivile(TypeZoneDeVacances AZone) {
    return AZone == ZoneCaledonie || AZone == ZoneWallisFutuna;
}

// Departments not listed are filled with 0 by the initialisation: Lyon has three, then four zeros,
// while Toulouse uses all seven places. The size is fixed at 35 in the type, so a new row needs
// that number raised here and in the header.
const std::array<TypeAcademie, 35> TableAcademies = {{
    {u"Aix-Marseille", {ZoneB, ZoneB}, {4, 5, 13, 84}},
    {u"Amiens", {ZoneB, ZoneB}, {2, 60, 80}},
    {u"Besançon", {ZoneB, ZoneA}, {25, 39, 70, 90}},
    {u"Bordeaux", {ZoneC, ZoneA}, {24, 33, 40, 47, 64}},
    {u"Caen", {ZoneA, ZoneB}, {14, 50, 61}},
    {u"Clermont-Ferrand", {ZoneA, ZoneA}, {3, 15, 43, 63}},
    {u"Corse", {ZoneCorse, ZoneCorse}, {20}},
    {u"Créteil", {ZoneC, ZoneC}, {77, 93, 94}},
    {u"Dijon", {ZoneB, ZoneA}, {21, 58, 71, 89}},
    {u"Grenoble", {ZoneA, ZoneA}, {7, 26, 38, 73, 74}},
    {u"Guadeloupe", {ZoneGuadeloupe, ZoneGuadeloupe}, {971}},
    {u"Guyane", {ZoneGuyane, ZoneGuyane}, {973}},
    {u"Lille", {ZoneB, ZoneB}, {59, 62}},
    {u"Limoges", {ZoneB, ZoneA}, {19, 23, 87}},
    {u"Lyon", {ZoneA, ZoneA}, {1, 42, 69}},
    {u"Martinique", {ZoneMartinique, ZoneMartinique}, {972}},
    {u"Mayotte", {ZoneMayotte, ZoneMayotte}, {976}},
    {u"Montpellier", {ZoneA, ZoneC}, {11, 30, 34, 48, 66}},
    {u"Nancy-Metz", {ZoneA, ZoneB}, {54, 55, 57, 88}},
    {u"Nantes", {ZoneA, ZoneB}, {44, 49, 53, 72, 85}},
    {u"Nice", {ZoneB, ZoneB}, {6, 83}},
    {u"Nouvelle Calédonie", {ZoneCaledonie, ZoneCaledonie}, {988}},
    {u"Orléans-Tours", {ZoneB, ZoneB}, {18, 28, 36, 37, 41}},
    {u"Paris", {ZoneC, ZoneC}, {75}},
    {u"Poitiers", {ZoneB, ZoneA}, {16, 17, 79, 86}},
    {u"Polynésie française", {ZonePolynesie, ZonePolynesie}, {987}},
    {u"Reims", {ZoneB, ZoneB}, {8, 10, 51, 52}},
    {u"Rennes", {ZoneA, ZoneB}, {22, 29, 35, 56}},
    {u"Réunion", {ZoneReunion, ZoneReunion}, {974, 978}},
    {u"Rouen", {ZoneB, ZoneB}, {27, 76}},
    {u"St Pierre et Miquelon", {ZoneStPierreMiquelon, ZoneStPierreMiquelon}, {975}},
    {u"Strasbourg", {ZoneB, ZoneB}, {67, 68}},
    {u"Toulouse", {ZoneA, ZoneC}, {9, 12, 31, 32, 46, 65, 81}},
    {u"Versailles", {ZoneC, ZoneC}, {78, 91, 92, 95}},
    {u"Wallis et Futuna", {ZoneWallisFutuna, ZoneWallisFutuna}, {986}},
}};

// The periods keep the order of the table, so a position in the result is also the position of the
// holiday.
TIntervalDatetimeDynArray
TUtilitaireTableauVacancesScolaires::GetPeriodes(const TypeTableauVacancesScolaires &ATableau) {
    TIntervalDatetimeDynArray r;
    r.reserve(ATableau.size());
    for (const TypeVacanceScolaire &v : ATableau) r.append(v.Periode);
    return r;
}

QString TUtilitaireTableauVacancesScolaires::GetLibelleDePeriode(
    const TypeTableauVacancesScolaires &ATableau, const TypeIntervalDateTime &AIntervalle) {
    // An exact match returns at once, even after an inexact candidate; among inexact ones, a later
    // entry replaces an earlier one.
    QString r;
    for (const TypeVacanceScolaire &v : ATableau) {
        if (v.Periode == AIntervalle) return v.Libelle;
        // The halving is an integer division. For an interval of 16 days the right side is 17 / 2
        // = 8, so a holiday of 7 days (7 + 1 = 8) is enough and one of 6 is not.
        if (AIntervalle.Contient(v.Periode.DateDebut) && AIntervalle.Contient(v.Periode.DateFin) &&
            JoursDe(v.Periode) + 1 >= (JoursDe(AIntervalle) + 1) / 2)
            r = v.Libelle;
    }
    return r;
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(
    const TPtr<IInformationApplication> &AInformation, const TPtr<IFichierVacances> &AFichier,
    TypeZoneDeVacances AZone, const QString &AAcademie, TDateTime ADateReference,
    TDateTime ADateLimite)
    : FInformation(AInformation), FFichier(AFichier), FZone(AZone), FAcademie(AAcademie) {
    int32_t annee = TMethodesCalendrier::Annee(ADateReference);
    const double reference = std::trunc(ADateReference);
    if (ZoneEnAnneeCivile(AZone)) {
        // Compares the distances to the two nearest 1 Januaries. For 1 September 2024, the next is
        // 122 days away and the previous 244, so the year becomes 2025. At equal distance the
        // current year stays.
        if (Date(annee + 1, 1, 1) - reference < reference - Date(annee, 1, 1)) ++annee;
    } else if (ADateLimite > 0 && !(Date(annee, 8, 1) < ADateLimite))
        --annee;
    FAnnee = uint16_t(annee);
    // Must come last, since the reading filters the periods and the zone exceptions by FAnnee.
    LireVacances();
}

// The periods of the file are in the order of time. W, read from the first period (which
// ends before July), marks a year of the calendar: the skip, stop and clip rules then work
// around December and January instead of August.
void TRecuperateurDatesAnneeScolaireZone::LireVacances() {
    FVacances.clear();
    // Leaving the list empty is how failure is told: LesVacancesScolairesSontDefinies then answers
    // false and both year limits are 0.
    if (FZone == ZoneNulle || !FFichier) return;
    const TPtr<IDocumentXml> document = FFichier->Document();
    if (!document) return;
    QString libelleZone = LibelleZoneDeVacances(FZone);
    const TPtr<IListeNoeudsXml> exceptions =
        document->selectNodes(QStringLiteral("//exceptionszones/exceptionzone"));
    for (int32_t i = 0; i < exceptions->length(); ++i) {
        const auto exception = Interroger<IElementXml>(exceptions->item(i));
        if (!exception || exception->getAttribute(QStringLiteral("academie")) != FAcademie)
            continue;
        // An exception replaces the zone label for one academy and one year, and the first match
        // wins. FZone itself does not change, so the getters still choose their pivot dates by the
        // zone given to the constructor.
        if (TexteEnInt32(exception->getAttribute(QStringLiteral("annee"))) == FAnnee) {
            libelleZone = exception->getAttribute(QStringLiteral("zone"));
            break;
        }
    }
    QString litteral;
    if (!LitteralXPath(libelleZone, litteral)) return;
    const TPtr<IListeNoeudsXml> vacances = document->selectNodes(
        QStringLiteral("//calendrier/zone[@libelle=") + litteral + QStringLiteral("]/vacances"));
    const int32_t annee = FAnnee;
    bool w = false;
    for (int32_t i = 0; i < vacances->length(); ++i) {
        const auto element = Interroger<IElementXml>(vacances->item(i));
        if (!element) continue;
        const TDateFichier fin(element->getAttribute(QStringLiteral("fin")));
        const TDateFichier debut(element->getAttribute(QStringLiteral("debut")));
        // Decided on the very first period, before the skip test, because that period may itself
        // be skipped and the test depends on the answer.
        if (i == 0) w = fin.Mois < 7;
        // For 2024, periods that ended before August 2024 are passed over, or before December 2023
        // for a calendar year.
        const bool sauter = w ? fin.Annee < annee - 1 || (fin.Annee == annee - 1 && fin.Mois < 12)
                              : fin.Annee < annee || (fin.Annee == annee && fin.Mois < 8);
        if (sauter) continue;
        const bool arreter =
            debut.Annee > annee + 1 || (debut.Annee == annee + 1 && debut.Mois > (w ? 1 : 8));
        // Leaving the loop is right only because the periods are in the order of time. For 2024,
        // it happens at the first one that starts after August 2025, or after January 2025 for a
        // calendar year.
        if (arreter) break;
        TDateTime dateDebut = Date(debut.Annee, debut.Mois, debut.Jour);
        TDateTime dateFin = Date(fin.Annee, fin.Mois, fin.Jour);
        // Long holidays at either end are cut but still strictly hold the pivot date. A summer
        // from 6 July to 2 September 2024 starts on 31 July for the year 2024, which keeps 1
        // August inside. Seen from the year 2023, the same summer keeps its start of 6 July, the
        // last school day, and ends on 31 August.
        if (w) {
            if (debut.Annee == annee - 1 && debut.Mois < 12) dateDebut = Date(annee - 1, 12, 1);
            if (fin.Annee == annee + 1 && fin.Mois > 1) dateFin = Date(annee + 1, 1, 31);
        } else {
            if (debut.Annee == annee && debut.Mois < 8) dateDebut = Date(annee, 7, 31);
            if (fin.Annee == annee + 1 && fin.Mois > 8) dateFin = Date(annee + 1, 8, 31);
        }
        QString nom;
        QString identifiant;
        // A holiday whose label cannot be found is kept with an empty name, since its dates still
        // count for the year.
        if (LitteralXPath(element->getAttribute(QStringLiteral("libelle")), identifiant))
            if (const TPtr<INoeudXml> libelle = document->selectSingleNode(
                    QStringLiteral("//libelles/libelle[@id=") + identifiant + u']'))
                nom = TexteDuPremierEnfantTexte(libelle);
        FVacances.append({TypeIntervalDateTime(dateDebut, dateFin), nom});
    }
    // Counts the periods kept for this year, not those of the whole zone.
    if (FVacances.size() < 3) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::BorneDePeriodeContenant(TDateTime ADate,
                                                                       bool AFinDePeriode) const {
    // Both comparisons are strict: a date equal to a bound is a school day and is not inside the
    // holiday.
    TDateTime r = 0;
    for (const TypeVacanceScolaire &v : FVacances)
        if (v.Periode.DateDebut < ADate && ADate < v.Periode.DateFin)
            r = AFinDePeriode ? v.Periode.DateFin : v.Periode.DateDebut;
    return r;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
    return BorneDePeriodeContenant(
        ZoneEnAnneeCivile(FZone) ? Date(FAnnee, 1, 1) : Date(FAnnee, 8, 1), true);
}

// Takes the start of the holiday around the pivot, where GetDateDebutAnneeScolaire takes the end:
// a summer starting on 5 July 2025 closes the year 2024 on that day.
TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
    return BorneDePeriodeContenant(
        ZoneEnAnneeCivile(FZone) ? Date(FAnnee, 12, 31) : Date(FAnnee + 1, 7, 31), false);
}

TypeTableauVacancesScolaires TRecuperateurDatesAnneeScolaireZone::GetTableauVacances() const {
    // Works on a copy, because the year limits need the wider bounds kept in FVacances. A period
    // from 18 October to 4 November comes out as 19 October to 3 November.
    TypeTableauVacancesScolaires r = FVacances;
    for (TypeVacanceScolaire &v : r) {
        v.Periode.DateDebut += 1;
        v.Periode.DateFin -= 1;
    }
    return r;
}

void DatesAnneeScolaireParDefaut(const TPtr<IInformationApplication> &AInformation,
                                 const TPtr<IFichierVacances> &AFichier, TDateTime &APremiereDate,
                                 TDateTime &ADerniereDate, bool &AOk) {
    // The defaults are written first, so each early return below leaves usable dates with AOk
    // false.
    APremiereDate = Date(TMethodesCalendrier::Annee(Maintenant()), 9, 1);
    ADerniereDate = APremiereDate + 363;
    AOk = false;
    if (!AInformation || AInformation->PaysDistribution() != FRANCE) return;
    // The limit is 363 days after 1 September, thus always past 1 August, and the year stays the
    // current one. With an empty academy, an exception that names one does not apply.
    const TRecuperateurDatesAnneeScolaireZone recuperateur(AInformation, AFichier, ZoneA, QString(),
                                                           APremiereDate, ADerniereDate);
    if (!recuperateur.LesVacancesScolairesSontDefinies()) return;
    APremiereDate = recuperateur.GetDateDebutAnneeScolaire();
    ADerniereDate = recuperateur.GetDateFinAnneeScolaire();
    AOk = true;
}
