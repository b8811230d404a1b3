/*
 * Turns a pupil's record into the texts shown in lists and forms: identity, address, schooling,
 * options, grants and commitments. A method looks the pupil up by number in F.Eleves, follows the
 * numbers held in the record to other tables of F, and picks a label there. A missing record ends
 * in an empty text or in a fixed word such as "Aucun", not in an error. Methods for simulations
 * first ask which year the simulation draws from, then hand over to the methods of that year.
 */
#include "queries/eleves/RequetesVisuEleve.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleString.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/texte/FragmentSgml.h"
#include "queries/base/TextesVisu.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/types/FormatageNomPrenomIndividu.h"

#include <QDate>

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(RequetesVisu_Eleve, RS_Aucun, "Aucun")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Aucune, "Aucune")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Fille, "F")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Garcon, "G")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Majeur, "Majeur")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Maj, "Maj.")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Mineur, "Mineur")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_RedoublantCourt, "R")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_RedoublantLong, "Redoublant")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_TelQuel, "TelQuel")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_D_Ans, "%d ans")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Et, "et")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Cotisation, "Cotisation")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_PasCotisation, "Pas de cotisation")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Part, "part")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_Parts, "parts")
TAV_RESSOURCE(RequetesVisu_Eleve, RS_SansClasse, "Sans classe")

namespace {
QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// A view without a copy: the array has to live as long as the span is used.
std::span<const uint32_t> Vue(const TCardinalDynArray &ANumeros) {
    return std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size()));
}

// The calendar date of a day count; invalid for 0 or a value outside the calendar.
QDate DateCalendrier(TDateTime AValeur) {
    // Day 0 is 30 December 1899, so the limits are 1 January of year 1 and 31 December 9999. The
    // finite test is needed on its own, because NaN passes both comparisons and has no defined
    // conversion to an integer.
    if (!std::isfinite(AValeur) || AValeur < -693593.0 || AValeur > 2958465.0) return QDate();
    return QDate(1899, 12, 30).addDays(qint64(std::floor(AValeur)));
}

// The value laid out by an edit mask: '0' takes a digit, 'L' a letter, '\' makes the next
// character literal, a leading '!' is dropped, the rest is written as it stands. False when
// the value does not fit the mask.
bool AppliquerMasque(const QString &AMasque, const QString &AValeur, QString &ATexte) {
    // Example: the mask "!00 \- 0L" turns "121A" into "12 - 1A". "12" fails because the mask still
    // wants a digit, and "121AB" fails at the end because a character is left over.
    ATexte.clear();
    qsizetype v = 0;
    for (qsizetype i = AMasque.startsWith(u'!') ? 1 : 0; i < AMasque.size(); ++i) {
        const QChar c = AMasque[i];
        // A backslash that ends the mask has nothing to protect and is written as it stands.
        if (c == u'\\' && i + 1 < AMasque.size()) {
            ATexte += AMasque[++i];
            continue;
        }
        if (c == u'0' || c == u'L') {
            // On failure ATexte keeps the part already written, so a caller may use it only when
            // the result is true.
            if (v >= AValeur.size()) return false;
            const QChar x = AValeur[v++];
            if (c == u'0' ? !x.isDigit() : !x.isLetter()) return false;
            ATexte += x;
            continue;
        }
        ATexte += c;
    }
    return v == AValeur.size();
}

// Removes the space character only; tabs and other blanks stay.
QString SansBlancs(const QString &ATexte) {
    QString r;
    for (QChar c : ATexte)
        if (c != u' ') r += c;
    return r;
}
} // namespace

// --- names and identity ---

QString TRequetesVisuEleve::StrNom(const TypeEleve &AEleve, TypeModeNomEtPrenom AMode) const {
    // Takes the record itself, so a caller that already holds it needs no second lookup. The
    // overload by number comes here after its own lookup.
    return NomPrenomSelonMode(AEleve.Nom, {AEleve.Prenom, AEleve.Prenom2, AEleve.Prenom3},
                              F.Civilites.StrCivilite(AEleve.NumeroCivilite), AMode);
}

QString TRequetesVisuEleve::StrNom(uint32_t AEleve, TypeModeNomEtPrenom AMode) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? StrNom(*e, AMode) : QString();
}

QString TRequetesVisuEleve::StrNomsEtPrenomsTableauEleves(std::span<const uint32_t> AEleves,
                                                          TypeModeNomEtPrenom AMode,
                                                          const QString &ASeparateur, bool ATries,
                                                          bool AAvecEt) const {
    // Starts as a copy in the caller's order, which is what the unsorted case shows; sorting
    // refills it from AEleves.
    TCardinalDynArray numeros(AEleves.begin(), AEleves.end());
    if (ATries) F.Eleves.IndexNomPrenomDate().TrierNumeros(numeros, AEleves, false);
    QString r = TDynArray::ChaineDesLibellesArticles<uint32_t>(
        Vue(numeros), [this, AMode](uint32_t n) { return StrNom(n, AMode); }, ASeparateur, false);
    if (AAvecEt && AEleves.size() >= 2) {
        // The last comma is replaced by " et" and the blank after it is kept: "A, B, C" becomes
        // "A, B et C". This relies on a separator with a comma; with another one, and no comma in
        // the names, the text stays unchanged.
        const qsizetype i = r.lastIndexOf(u',');
        if (i >= 0) r.replace(i, 1, u' ' + Texte(RequetesVisu_Eleve_RS_Et));
    }
    return r;
}

QStringList TRequetesVisuEleve::StrNomEtDateNaissance(uint32_t AEleve) const {
    return {StrNom(AEleve, MNP_Nom_Prenom), StrDateNaissance(AEleve)};
}

QString TRequetesVisuEleve::StrCivilite(uint32_t AEleve, TypeFormatCivilite AFormat) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? F.Civilites.StrCiviliteSelonFormat(e->NumeroCivilite, AFormat) : QString();
}

QString TRequetesVisuEleve::StrSexe(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // The test needs both a record and a true Sexe for "F", so a pupil that is not found gives
    // "G".
    return Texte(e && e->InfoNaissance.Sexe ? RequetesVisu_Eleve_RS_Fille
                                            : RequetesVisu_Eleve_RS_Garcon);
}

// Age in completed years, or -1 when it cannot be told: no birth date, a date outside the
// calendar, or a day before the birth. Callers test for a negative value before showing it.
int32_t TRequetesVisuEleve::AgeALaDate(TDateTime ANaissance, TDateTime ADate) {
    // Zero has to be refused before the conversion, which would make it 30 December 1899.
    if (ANaissance <= 0.0) return -1;
    const QDate naissance = DateCalendrier(ANaissance), date = DateCalendrier(ADate);
    if (!naissance.isValid() || !date.isValid() || date < naissance) return -1;
    // The difference of years is one too high until the birthday is reached: born on 15 September
    // 2006, a pupil gets 18 - 1 = 17 on 14 September 2024 and 18 the day after.
    int32_t age = date.year() - naissance.year();
    // This year's birthday; 29 February falls on 1 March in a year without it.
    QDate anniversaire(date.year(), naissance.month(), naissance.day());
    // Only 29 February can be missing from a year, so an invalid date needs no other case. Born on
    // 29 February 2004, a pupil is still 17 on 28 February 2022 and turns 18 on 1 March.
    if (!anniversaire.isValid()) anniversaire = QDate(date.year(), 3, 1);
    if (date < anniversaire) --age;
    return age;
}

QString TRequetesVisuEleve::StrAgeALaDate(uint32_t AEleve, TDateTime ADate) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    const int32_t age = AgeALaDate(e->InfoNaissance.Date, ADate);
    // The age fills the %d of the resource, so a translation has to keep that one integer mark. An
    // age of 0 is valid and is written.
    return age < 0 ? QString() : Format(Texte(RequetesVisu_Eleve_RS_D_Ans), age);
}

bool TRequetesVisuEleve::EstMajeurALaDate(uint32_t AEleve, TDateTime ADate) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // An unknown age is -1 and so falls below 18: a pupil without a usable birth date does not
    // count as of age.
    return e && AgeALaDate(e->InfoNaissance.Date, ADate) >= 18;
}

QString TRequetesVisuEleve::StrMajeur(uint32_t AEleve) const {
    // Writes something only for a pupil of age, judged at the moment of the call, so the same
    // pupil's text can change from one day to the next.
    return EstMajeurALaDate(AEleve, Maintenant()) ? Texte(RequetesVisu_Eleve_RS_Maj) : QString();
}

QString TRequetesVisuEleve::StrMajeurOuMineur(uint32_t AEleve) const {
    // Gives one of the two words in every case, "Mineur" also when the pupil or the birth date is
    // missing.
    return Texte(EstMajeurALaDate(AEleve, Maintenant()) ? RequetesVisu_Eleve_RS_Majeur
                                                        : RequetesVisu_Eleve_RS_Mineur);
}

QString TRequetesVisuEleve::StrDateNaissance(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? StrDateCourteVisu(e->InfoNaissance.Date) : QString();
}

QString TRequetesVisuEleve::StrVilleNaissance(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? F.Villes.StrVilleEtDepartement(e->InfoNaissance.NumeroVilleNaissance) : QString();
}

QString TRequetesVisuEleve::StrPaysNaissance(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypePays *p = e ? F.Pays.Get(e->InfoNaissance.NumeroPaysNaissance) : nullptr;
    return p ? p->Nom : QString();
}

QString TRequetesVisuEleve::StrNationalite(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // The nationality and its country come from the same record: this method takes the adjective
    // field, StrPaysNationalite the country's name. The country of birth has its own number.
    const TypePays *p = e ? F.Pays.Get(e->InfoNaissance.NumeroPaysNat) : nullptr;
    return p ? p->Nationalite : QString();
}

QString TRequetesVisuEleve::StrPaysNationalite(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypePays *p = e ? F.Pays.Get(e->InfoNaissance.NumeroPaysNat) : nullptr;
    return p ? p->Nom : QString();
}

QString TRequetesVisuEleve::StrNumeroNational(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? e->NumeroNational : QString();
}

// Lays the number out in blocks when its shape is recognised, and otherwise gives it back as it
// was stored. The mask is chosen by the two characters of the department, then AppliquerMasque
// checks each character against it.
QString TRequetesVisuEleve::StrNumeroSecuriteSociale(uint32_t AEleve, bool AAvecCle) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    const TypeNumeroSecuriteSociale &nss = e->NumeroSecuriteSociale;
    // Blanks are removed so that a number typed in blocks still counts 13 characters, and capitals
    // let "2a" match "2A". The stored values are left alone for the fallback.
    const QString n = SansBlancs(nss.Numero).toUpper(), k = SansBlancs(nss.Cle);
    QString masque;
    // When the key is asked for, it must have two characters as well; otherwise even a well-formed
    // number takes the fallback.
    if (n.size() == 13 && (!AAvecCle || k.size() == 2)) {
        // Characters 6 and 7 choose the blocks. "1000197100001" holds "97" there and becomes "1 00
        // 01 971 00 001", with three digits for the department; 2A and 2B need a letter place. A
        // value outside the cases below, such as 96, leaves the mask empty.
        const QString departement = n.mid(5, 2);
        bool nombre = false;
        const int32_t d = departement.toInt(&nombre);
        if (departement == u"2A"_qs || departement == u"2B"_qs)
            masque = QStringLiteral("!0 00 00 0L 000 000");
        else if (nombre && ((d >= 1 && d <= 95) || d == 99))
            masque = QStringLiteral("!0 00 00 00 000 000");
        else if (nombre && (d == 97 || d == 98))
            masque = QStringLiteral("!0 00 00 000 00 000");
    }
    if (!masque.isEmpty()) {
        QString valeur = n, texte;
        if (AAvecCle) {
            // Value and mask grow together: the key adds two characters and two digit places, with
            // the dash protected as a literal.
            valeur += k;
            masque += QStringLiteral(" \\- 00");
        }
        // A number of the right length can still fail here, for instance with a letter among its
        // digits, and then goes on to the stored form.
        if (AppliquerMasque(masque, valeur, texte)) return texte;
    }
    // The number and key are written with the blanks they were stored with; the dash is added only
    // if the key holds more than blanks.
    QString r = nss.Numero;
    if (AAvecCle && !k.isEmpty()) r += QStringLiteral(" - ") + nss.Cle;
    return r;
}

// --- address and contact ---

uint32_t TRequetesVisuEleve::Coordonnees(uint32_t AEleve) const {
    // Gives 0 for a missing pupil, and the address methods pass that number on without a test of
    // their own.
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? e->NumeroCoordonnees : 0;
}

// Defines one method per address field, each forwarding to the method of the same name in
// F.Coordonnees. A new field therefore needs that name on both sides, plus its declaration in the
// class.
#define TAV_COORDONNEE_ELEVE(OPERATION)                                                            \
    QString TRequetesVisuEleve::OPERATION(uint32_t AEleve) const {                                 \
        return F.Coordonnees.OPERATION(Coordonnees(AEleve));                                       \
    }
TAV_COORDONNEE_ELEVE(StrAdresse1)
TAV_COORDONNEE_ELEVE(StrAdresse2)
TAV_COORDONNEE_ELEVE(StrAdresse3)
TAV_COORDONNEE_ELEVE(StrAdresse4)
TAV_COORDONNEE_ELEVE(StrCodePostal)
TAV_COORDONNEE_ELEVE(StrVille)
TAV_COORDONNEE_ELEVE(StrCodeDepartement)
TAV_COORDONNEE_ELEVE(StrCodeProvinceEntreParentheses)
TAV_COORDONNEE_ELEVE(StrProvince)
TAV_COORDONNEE_ELEVE(StrPays)
TAV_COORDONNEE_ELEVE(StrEMail)
#undef TAV_COORDONNEE_ELEVE

QString TRequetesVisuEleve::StrTelephonePortableSelonMode(uint32_t AEleve, int32_t AMode,
                                                          const QString &AReference) const {
    return F.Coordonnees.StrTelephonePortableSelonMode(Coordonnees(AEleve), AMode, AReference);
}

// --- schooling of the current year ---

QString TRequetesVisuEleve::StrLibelleMEF(uint32_t AMEF, bool AFormation) const {
    // Shared by the active, previous and forecast years, which differ only in the MEF number they
    // pass. AFormation picks the formation field instead of the long label.
    const TypeMEF *m = F.MEFs.Get(AMEF);
    return m ? (AFormation ? m->Formation : m->LibelleLong) : QString();
}

QString TRequetesVisuEleve::StrMEF(uint32_t AEleve, bool AFormation) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? StrLibelleMEF(e->ScolariteActive.NumeroMEF, AFormation) : QString();
}

QString TRequetesVisuEleve::StrStatutSelonAnnee(uint32_t AEleve, bool AAnneePrecedente) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    // Both years keep a status number in the same table, so the flag only changes which schooling
    // the number is read from.
    const TypeStatutEleve *s =
        F.Statuts.Get(AAnneePrecedente ? e->ScolaritePrecedente.NumeroStatutEleve
                                       : e->ScolariteActive.NumeroStatutEleve);
    return s ? s->LibelleLong : QString();
}

QString TRequetesVisuEleve::StrRedoublant(uint32_t AEleve, bool ACourt) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // A pupil who does not repeat the year gives the same empty text as a missing one.
    if (!e || !e->ScolariteActive.Redoublant) return QString();
    return Texte(ACourt ? RequetesVisu_Eleve_RS_RedoublantCourt
                        : RequetesVisu_Eleve_RS_RedoublantLong);
}

QString TRequetesVisuEleve::StrRegime(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? F.Regimes.StrRegime(e->ScolariteActive.NumeroRegimeEleve, true) : QString();
}

QString TRequetesVisuEleve::StrRegimeSaufMasque(uint32_t AEleve, bool AMasque) const {
    return AMasque ? QString() : StrRegime(AEleve);
}

QString TRequetesVisuEleve::StrDateDebutScolarite(uint32_t AEleve, bool AAnneePrecedente) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    if (AAnneePrecedente) return StrDateCourteVisu(e->ScolaritePrecedente.DateDebutScolarite);
    const TDateTime d = e->ScolariteActive.DateDebutScolarite;
    // A start of 0 in the active year means no date of its own, and the first day of the school
    // year is shown. The previous year has no such replacement: its stored date goes to the
    // formatter unchanged.
    return StrDateCourteVisu(d == 0.0 ? F.Annee.GetPremiereDate() : d);
}

QString TRequetesVisuEleve::StrDateFinScolarite(uint32_t AEleve, bool AAnneePrecedente) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    if (AAnneePrecedente) return StrDateCourteVisu(e->ScolaritePrecedente.DateFinScolarite);
    const TDateTime d = e->ScolariteActive.DateFinScolarite;
    // The same rule as for the start, with the last day of the school year as the replacement.
    return StrDateCourteVisu(d == 0.0 ? F.Annee.GetDerniereDate() : d);
}

QString TRequetesVisuEleve::StrAutorisationSortie(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypeAutorisationSortie *a =
        e ? F.AutorisationsSortie.Get(e->ScolariteActive.NumeroAutorisationSortie) : nullptr;
    if (!a) return QString();
    // Only these two kinds of limit can be turned into a time slot: a fixed one holds its own, the
    // other takes the opening or closing slot of the school.
    const auto bornee = [](TypeBorneAutorisationSortie B) {
        return B == BAS_Etablissement || B == BAS_Fixe;
    };
    QString r = a->Libelle;
    // The hours are added only when both ends are known, giving the label followed by "(start -
    // end)"; with one end open the label stands alone.
    if (bornee(a->BorneEntree) && bornee(a->BorneSortie)) {
        const uint32_t entree = a->BorneEntree == BAS_Fixe
                                    ? a->PlaceBorneEntree
                                    : F.Grille.GetPlaceOuvertureEtablissement();
        const uint32_t sortie = a->BorneSortie == BAS_Fixe
                                    ? a->PlaceBorneSortie
                                    : F.Grille.GetPlaceFermetureEtablissement();
        // Both slots are written with the hour at which they begin, the exit included.
        r += QStringLiteral(" (") + F.Horaires.GetStrHoraireDebutPlace(entree) +
             QStringLiteral(" - ") + F.Horaires.GetStrHoraireDebutPlace(sortie) + u')';
    }
    return r;
}

QString TRequetesVisuEleve::StrClasseSurAnnee(uint32_t AEleve) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    const uint32_t c = F.RequetesEleve.ClasseDeEleveSurAnnee(AEleve);
    // Class 0 is a pupil without a class and gets its own words, while a missing pupil gave an
    // empty text above.
    return c == 0 ? Texte(RequetesVisu_Eleve_RS_SansClasse) : F.VisuClasses.StrNom(c);
}

// Shows a single class even if the pupil had several in the period; StrClassesEntreLesDates lists
// them all. The number found goes to StrNom without a test for 0.
QString TRequetesVisuEleve::StrClasseEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                   TDateTime AFin) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    return F.VisuClasses.StrNom(
        F.RequetesEleve.PremiereClasseDEleveEntreDates(AEleve, ADebut, AFin));
}

QString TRequetesVisuEleve::StrClasse(uint32_t AEleve) const {
    // Uses the limits of the school year, but goes through the dated search, so it does not write
    // "Sans classe" as StrClasseSurAnnee does.
    return StrClasseEntreLesDates(AEleve, F.Annee.GetPremiereDate(), F.Annee.GetDerniereDate());
}

QString TRequetesVisuEleve::StrClassesEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                    TDateTime AFin) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    const TCardinalDynArray classes = F.RequetesEleve.ClassesDEleveEntreDates(AEleve, ADebut, AFin);
    // Starts empty and is filled by the index, which puts the classes in its own order instead of
    // the order of the search.
    TCardinalDynArray tries;
    F.Classes.IndexOrdreNom().TrierNumeros(tries, classes, true);
    return F.VisuClasses.StrNoms(Vue(tries), QStringLiteral(", "));
}

// One entry per group, in the order the query returns them; AMode is passed on and decides there
// how groups of variable size are treated.
QStringList TRequetesVisuEleve::StrNomsGroupes(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                               bool ANomTav, TypeOptionElevesGAEV AMode) const {
    QStringList r;
    if (!F.Eleves.Get(AEleve)) return r;
    for (uint32_t g : F.RequetesEleve.GroupesDEleveEntreDates(AEleve, ADebut, AFin, AMode))
        r.append(F.Groupes.GetNom(g, ANomTav));
    return r;
}

QString TRequetesVisuEleve::StrHTMLGroupesEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                        TDateTime AFin, bool ANomTav,
                                                        const QString &AImageGAEV, bool AEnColonne,
                                                        TypeOptionElevesGAEV AMode) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    // Two queries are compared, because the difference tells which groups to mark: with all groups
    // {3, 5, 8} and {3, 8} without the variable ones, group 5 is left. The array each query
    // returns lives until its set is built, which is long enough for the view.
    const TypeEnsembleCardinal tous(
        Vue(F.RequetesEleve.GroupesDEleveEntreDates(AEleve, ADebut, AFin, GAEV_SansImportance)));
    const TypeEnsembleCardinal sansGAEV(
        Vue(F.RequetesEleve.GroupesDEleveEntreDates(AEleve, ADebut, AFin, GAEV_Enlever)));
    // The groups of variable size: those the pupil only reaches through such parts.
    const TypeEnsembleCardinal gaev =
        AMode == GAEV_Enlever ? TypeEnsembleCardinal() : tous - sansGAEV;
    const TypeEnsembleCardinal groupes = AMode == GAEV_Enlever             ? sansGAEV
                                         : AMode == GAEV_ExistantSeulement ? gaev
                                                                           : tous;
    // No group gives an empty text instead of an empty table.
    if (groupes.GetItems().isEmpty()) return QString();
    QStringList cellules;
    for (uint32_t g : groupes.GetItems()) {
        // The name is encoded before it enters the markup, so that characters such as < or & in a
        // group name are shown as text.
        QString cellule = QStringLiteral("<td>%1</td>")
                              .arg(EncoderEntitesSgml(F.Groupes.GetNom(g, ANomTav), false));
        const QString image = gaev.Contains(g) ? AImageGAEV : QString();
        // In a column, one marked group is enough to give each row an image cell, empty or not, so
        // that the names line up. In a single row only a marked group gets the extra cell. Both
        // arguments go into one arg call, which fills the places in one pass and does not search
        // the inserted text for marks.
        if ((AEnColonne && !gaev.GetItems().isEmpty()) || !image.isEmpty())
            cellule = QStringLiteral("<td style=\"width: 20px; text-align: center;\">%1</td>%2")
                          .arg(image, cellule);
        if (AEnColonne) cellule = QStringLiteral("<tr>%1</tr>").arg(cellule);
        cellules.append(cellule);
    }
    QString r = TDynArray::ChaineDesLibellesArticles<QString>(
        std::span<const QString>(cellules.constData(), size_t(cellules.size())),
        [](const QString &C) { return C; }, QStringLiteral(","), true);
    // In a column each cell already has its own row; otherwise one row is put around them all.
    if (!AEnColonne) r = QStringLiteral("<tr>%1</tr>").arg(r);
    return QStringLiteral("<table border=\"0\">%1</table>").arg(r);
}

QString TRequetesVisuEleve::StrProfesseursPrincipaux(uint32_t AEleve,
                                                     const QString &ASeparateur) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    // The teachers' numbers are kept in a named array, as the view passed on below points into it.
    const TCardinalDynArray pp = F.RequetesEleve.ProfesseursPrincipauxDEleve(AEleve);
    return F.Professeurs.StrNomsEtPrenoms(Vue(pp), MNP_Civ_Prenom_Nom, ASeparateur);
}

// --- entry, exit and previous year ---

QString TRequetesVisuEleve::StrDateEntree(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // Only a positive date is written, so 0, for a date not entered, leaves the field blank.
    return e && e->DateEntreeEtablissement > 0.0 ? StrDateCourteVisu(e->DateEntreeEtablissement)
                                                 : QString();
}

QString TRequetesVisuEleve::StrDateSortie(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e && e->DateSortieEtablissement > 0.0 ? StrDateCourteVisu(e->DateSortieEtablissement)
                                                 : QString();
}

QString TRequetesVisuEleve::StrProvenance(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypeProvenance *p = e ? F.Provenances.Get(e->NumeroProvenance) : nullptr;
    return p ? p->LibelleLong : QString();
}

QString TRequetesVisuEleve::StrMotifDeSortie(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypeMotifDeSortie *m = e ? F.MotifsDeSortie.Get(e->NumeroMotifDeSortie) : nullptr;
    return m ? m->LibelleLong : QString();
}

QString TRequetesVisuEleve::StrDernierEtablissement(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // Number 0 stands for no school and is settled here, before the name is asked for.
    if (!e || e->NumeroDernierEtablissement == 0) return QString();
    return F.Etablissements.StrNomComplet(e->NumeroDernierEtablissement, true, true);
}

QString TRequetesVisuEleve::StrEtablissementPrecedent(uint32_t AEleve, bool AAvecRNE,
                                                      bool AAvecVille) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e || e->ScolaritePrecedente.NumeroEtablissement == 0) return QString();
    return F.Etablissements.StrNomComplet(e->ScolaritePrecedente.NumeroEtablissement, AAvecRNE,
                                          AAvecVille);
}

QString TRequetesVisuEleve::StrEtablissementBase(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? F.Etablissements.StrNom(e->NumeroDefautEtablissementBase) : QString();
}

QString TRequetesVisuEleve::StrNomClassePrecedente(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // The previous class is kept as a plain name in the record, not as a number, so there is no
    // class table to consult.
    return e ? e->ScolaritePrecedente.NomClasse : QString();
}

QString TRequetesVisuEleve::StrMEFPrecedent(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? StrLibelleMEF(e->ScolaritePrecedente.NumeroMEF, false) : QString();
}

QString TRequetesVisuEleve::StrMEFPrecedentOuAucun(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // Tests the MEF itself as well as the pupil: a number that leads to no MEF also gives "Aucun",
    // where StrMEFPrecedent gives an empty text.
    if (!e || !F.MEFs.Get(e->ScolaritePrecedente.NumeroMEF))
        return Texte(RequetesVisu_Eleve_RS_Aucun);
    return StrLibelleMEF(e->ScolaritePrecedente.NumeroMEF, false);
}

// --- next year and simulations ---

QString TRequetesVisuEleve::StrMEFPrevisionnelOuAucun(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // The same rule as for the previous year, applied to the forecast schooling.
    if (!e || !F.MEFs.Get(e->ScolaritePrevisionnelle.NumeroMEF))
        return Texte(RequetesVisu_Eleve_RS_Aucun);
    return StrLibelleMEF(e->ScolaritePrevisionnelle.NumeroMEF, false);
}

QString TRequetesVisuEleve::StrEvalCritere(TypeEvalCritere ACritere) {
    switch (ACritere) {
    case ecA: return QStringLiteral("A");
    case ecB: return QStringLiteral("B");
    case ecC: return QStringLiteral("C");
    // Takes ecNul and any other value, so a criterion without a grade is shown as "Aucun".
    default: return Texte(RequetesVisu_Eleve_RS_Aucun);
    }
}

QString TRequetesVisuEleve::StrNiveauScolairePrevisionnel(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    // A missing pupil is read as ecNul and so gives "Aucun", not an empty text. The two methods
    // after this one do the same for behaviour and absence.
    return StrEvalCritere(e ? e->ScolaritePrevisionnelle.NiveauScolaire : ecNul);
}
QString TRequetesVisuEleve::StrComportementPrevisionnel(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return StrEvalCritere(e ? e->ScolaritePrevisionnelle.Comportement : ecNul);
}
QString TRequetesVisuEleve::StrAbsenteismePrevisionnel(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return StrEvalCritere(e ? e->ScolaritePrevisionnelle.Absenteisme : ecNul);
}

// The year a simulation takes its pupils' data from. AExiste is needed because a missing
// simulation also returns IA_Previsionnelle, which a real one may hold.
TypeGenreAnnee TRequetesVisuEleve::GenreAnneeDeSimulation(uint32_t ASimulation,
                                                          bool &AExiste) const {
    const TypeSimulationRepartitionEleve *s = F.Simulations.Get(ASimulation);
    AExiste = s != nullptr;
    return s ? s->GenreAnneeProvenance : IA_Previsionnelle;
}

QString TRequetesVisuEleve::StrMEFDeSimulation(uint32_t ASimulation, uint32_t AEleve) const {
    bool existe = false;
    const TypeGenreAnnee genre = GenreAnneeDeSimulation(ASimulation, existe);
    // Only the previous and current years have a MEF to show here; the forecast year and a missing
    // simulation both end in "Aucune". A previous year without a known MEF gives "Aucun" instead.
    if (existe && genre == IA_Precedente) return StrMEFPrecedentOuAucun(AEleve);
    if (existe && genre == IA_EnCours) return StrMEF(AEleve, false);
    return Texte(RequetesVisu_Eleve_RS_Aucune);
}

QString TRequetesVisuEleve::StrClasseDeSimulation(uint32_t ASimulation, uint32_t AEleve) const {
    bool existe = false;
    const TypeGenreAnnee genre = GenreAnneeDeSimulation(ASimulation, existe);
    // The previous year gives the stored name, the current one goes through the class table and
    // may answer "Sans classe". The other cases stay empty.
    if (existe && genre == IA_Precedente) return StrNomClassePrecedente(AEleve);
    if (existe && genre == IA_EnCours) return StrClasseSurAnnee(AEleve);
    return QString();
}

QString TRequetesVisuEleve::StrClassePrevDeSimulation(uint32_t ASimulation, uint32_t AEleve) const {
    const uint32_t c = F.ClassesPrevEleves.ClassePrevDEleve(ASimulation, AEleve);
    if (c == 0) return QString();
    // The naming method takes a list of numbers, so the single class is wrapped in an array of
    // one.
    const uint32_t classes[] = {c};
    return F.ClassesPrev.StrNomsParRangNom(classes, QStringLiteral(", "));
}

QStringList TRequetesVisuEleve::StrOptionsDeSimulation(uint32_t ASimulation,
                                                       uint32_t AEleve) const {
    bool existe = false;
    const TypeGenreAnnee genre = GenreAnneeDeSimulation(ASimulation, existe);
    // The year goes straight to StrOptions, so the forecast year is accepted here, unlike in the
    // MEF and class methods. Rank 0 keeps every option.
    return existe ? StrOptions(AEleve, genre, 0, false) : QStringList();
}

// --- options ---

QString TRequetesVisuEleve::StrOptionDeRelation(uint32_t ARelation, bool ACode,
                                                bool AAvecModalite) const {
    const TypeRelationMatiereEleve *r = F.MatieresEleves.Get(ARelation);
    if (!r) return QString();
    const TypeMatiere *m = F.Matieres.Get(r->NumeroMatiere);
    QString texte = m ? (ACode ? m->Code : m->Libelle) : QString();
    if (AAvecModalite) {
        // The blank is added before it is known whether a modality follows, and the text passes
        // through ElaguerVisu at the end. Both values tested below mean that nothing is written in
        // brackets.
        texte += u' ';
        if (r->ModaliteDElection != SansModalite && r->ModaliteDElection != Sans)
            texte += u'(' + StrModaliteDElection(r->ModaliteDElection, 1) + u')';
    }
    return ElaguerVisu(texte);
}

QStringList TRequetesVisuEleve::StrOptions(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                           uint32_t ARangMin, bool AAvecModalite) const {
    QStringList r;
    if (!F.Eleves.Get(AEleve)) return r;
    for (uint32_t relation : F.MatieresEleves.RelationsDeLEleveDAnnee(AEleve, AAnnee)) {
        const TypeRelationMatiereEleve *rel = F.MatieresEleves.Get(relation);
        // The lower limit is included: ARangMin = 2 keeps the options of order 2 and above.
        if (rel && rel->Ordre >= ARangMin)
            r.append(StrOptionDeRelation(relation, false, AAvecModalite));
    }
    return r;
}

QString TRequetesVisuEleve::StrOption(uint32_t AEleve, TypeGenreAnnee AAnnee, uint32_t ARang,
                                      bool ACode, bool AAvecModalite) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    // Looks the relation up by its order in the year and leaves an unknown one to
    // StrOptionDeRelation, which answers with an empty text.
    return StrOptionDeRelation(F.MatieresEleves.NumeroRelationDOrdre(AAnnee, AEleve, ARang), ACode,
                               AAvecModalite);
}

QString TRequetesVisuEleve::StrOptionsSaufRangs(uint32_t AEleve, std::span<const int32_t> ARangs,
                                                TypeGenreAnnee AAnnee, bool ACode) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    QStringList textes;
    for (uint32_t relation : F.MatieresEleves.RelationsDeLEleveDAnnee(AEleve, AAnnee)) {
        const TypeRelationMatiereEleve *rel = F.MatieresEleves.Get(relation);
        // Drops the relations whose order is listed: with orders 1, 2, 3 and ARangs holding 2, the
        // first and third remain. The order is unsigned and the list signed, hence the cast.
        // Relations with a subject number below 2 are left out whatever their order.
        if (!rel || rel->NumeroMatiere < 2 ||
            std::find(ARangs.begin(), ARangs.end(), int32_t(rel->Ordre)) != ARangs.end())
            continue;
        textes.append(StrOptionDeRelation(relation, ACode, false));
    }
    return textes.join(QStringLiteral(", "));
}

// --- insurance, grants, commitments ---

QString TRequetesVisuEleve::StrCompagnieAssurance(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypeCompagnieAssurance *c =
        e ? F.CompagniesAssurance.Get(e->NumeroCompagnieAssurance) : nullptr;
    return c ? c->Nom : QString();
}

QString TRequetesVisuEleve::StrPoliceAssurance(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? e->PoliceAssurance : QString();
}

QString TRequetesVisuEleve::StrMutuelle(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypeMutuelle *m = e ? F.Mutuelles.Get(e->NumeroMutuelle) : nullptr;
    return m ? m->Nom : QString();
}

QString TRequetesVisuEleve::StrRaisonNonCotisationMutuelle(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    const TypeRaisonNonCotisationMutuelle *r =
        e ? F.RaisonsNonCotisation.Get(e->NumeroRaisonNonCotisationMutuelle) : nullptr;
    return r ? r->Libelle : QString();
}

// Three outcomes: paid, not paid with an optional reason in brackets, and an empty text for any
// other state, so that an unanswered question is not shown as a refusal.
QString TRequetesVisuEleve::StrCotisationMutuelle(uint32_t AEleve, bool AAvecRaison) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    switch (e->CotisationMutuelle) {
    case TE_Oui: return Texte(RequetesVisu_Eleve_RS_Cotisation);
    case TE_Non: {
        QString r = Texte(RequetesVisu_Eleve_RS_PasCotisation);
        const QString raison = StrRaisonNonCotisationMutuelle(AEleve);
        // The brackets appear only if a reason was found, which avoids an empty pair.
        if (AAvecRaison && !raison.isEmpty()) r += QStringLiteral(" (") + raison + u')';
        return r;
    }
    default: return QString();
    }
}

QString TRequetesVisuEleve::StrBourses(uint32_t AEleve, bool ASurUneLigne, bool AAvecParts) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    const QString separateur = ASurUneLigne ? QStringLiteral(", ") : QStringLiteral("\r\n");
    QString r;
    for (uint32_t relation : F.BoursesEleves.RelationsDEleve(AEleve)) {
        const TypeRelationBourseEleve *rel = F.BoursesEleves.Get(relation);
        const TypeBourse *b = rel ? F.Bourses.Get(rel->NumeroBourse) : nullptr;
        // Skipped before the separator is added, so a relation without its grant leaves no gap in
        // the list.
        if (!b) continue;
        if (!r.isEmpty()) r += separateur;
        // The code stands in for a grant that has no long label.
        r += b->LibelleLong.isEmpty() ? b->Code : b->LibelleLong;
        // The whole text so far is passed back through the format, and the brackets land after the
        // grant just added: "A, B" with 2 parts becomes "A, B (2 parts)". Exactly 1 takes the
        // singular; 0 writes no brackets.
        if (AAvecParts && rel->NombreDeParts > 0.0)
            r = Format(QStringLiteral("%s (%.0f %s)"), r, rel->NombreDeParts,
                       Texte(rel->NombreDeParts == 1.0 ? RequetesVisu_Eleve_RS_Part
                                                       : RequetesVisu_Eleve_RS_Parts));
    }
    return r;
}

QString TRequetesVisuEleve::StrEngagements(uint32_t AEleve, const QString &ASeparateur) const {
    if (!F.Eleves.Get(AEleve)) return QString();
    return F.EngagementsEleves.LibellesEngagementsDEleve(AEleve).GetItems().join(ASeparateur);
}

// Writes the commitments of several pupils as one value, if they all have the same ones, and a
// replacement text if they differ. An empty selection gives an empty text.
QString TRequetesVisuEleve::LibelleEngagementDeTableauEleve(std::span<const uint32_t> AEleves,
                                                            const QString &ATexteDifferent,
                                                            const QString &ASeparateur) const {
    if (AEleves.empty()) return QString();
    TypeEnsembleCardinal communs, reunion;
    bool premier = true;
    for (uint32_t e : AEleves) {
        const TypeEnsembleCardinal engagements = F.EngagementsEleves.EngagementsDEleve(e);
        // The first pupil has to fill the set, since an intersection with the empty starting set
        // would stay empty.
        communs = premier ? engagements : communs * engagements;
        reunion = reunion + engagements;
        premier = false;
    }
    // What all share equals what any has only when the pupils agree. With {1, 2} and {1} the sets
    // are {1} and {1, 2}, so the replacement is shown. Pupils who all have none agree too, and
    // give an empty list.
    if (!(reunion == communs))
        return ATexteDifferent.isEmpty() ? Texte(RequetesVisu_Eleve_RS_TelQuel) : ATexteDifferent;
    // Held in a local list so that the span used for the labels stays valid.
    const QList<uint32_t> liste = communs.GetItems();
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(liste.constData(), size_t(liste.size())),
        [this](uint32_t n) { return F.Engagements.GetLibelle(n); }, ASeparateur, false);
}

QString TRequetesVisuEleve::StrModificationsSiecle(uint32_t AEleve,
                                                   const QString &ASeparateur) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    if (!e) return QString();
    QString r;
    // Walks the values of the enumeration from first to last, so the labels come out in that order
    // and not in the order of the changes. A value added after the present last one is reached
    // only if this limit moves with it.
    for (int m = mseCreation; m <= mseScolariteActiveStatutEleve; ++m) {
        if (!e->ModificationsSiecle.Contient(TypeModificationSiecleEleve(m))) continue;
        // The separator goes before each label but the first, and the test on r relies on the
        // labels written so far not being empty.
        if (!r.isEmpty()) r += ASeparateur;
        r += LibelleModificationSiecleEleve(TypeModificationSiecleEleve(m));
    }
    return r;
}

QString TRequetesVisuEleve::StrNumeroChambre(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? e->NumeroChambre : QString();
}
QString TRequetesVisuEleve::StrDortoir(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? e->Dortoir : QString();
}
QString TRequetesVisuEleve::StrIdentifiantSelf(uint32_t AEleve) const {
    const TypeEleve *e = F.Eleves.Get(AEleve);
    return e ? e->IdentifiantSelf : QString();
}
