/*
 * Turns the reasons why a course cannot sit at a place into descriptors that can be written to
 * XML, read back and compared between two bases. A table built from the names of the calculation's
 * diagnostics gives each value a descriptor, and failures carry a position in that table as their
 * number. Reading from a base runs the calculation over the father course, then sorts the result
 * by place for the course and for its resources. XML reading rebuilds the descriptor from element
 * name and attributes and looks its number up again. The Tav half must set the grid dimensions
 * before the generic reading, which counts places with them.
 */
#include "services/infobase/ConteneurDiagnostic.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/infobase/TextesInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/ValeursPlaces.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DateEffet.h"

#include "core/serialisation/InfoType.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace InfoBase {

namespace {

using G = TypeGenreDiagnostic;

// The position of a name is its TypeGenreDiagnostic value, and the names are also the XML element
// names. The order must therefore follow the enum: a name out of place would write one diagnostic
// under another's element. A name too few at the end still compiles and leaves a null pointer
// there.
constexpr std::array<const char16_t *, NombreGenresDiagnostic> NomsGenresDiagnostic = {
    u"Aucun",
    u"VoeuCours",
    u"VoeuRessource",
    u"RepartitionQuinzaine",
    u"MaximumHoraireRessource",
    u"PlageHoraireGarantie",
    u"DemiJourneeTravaillee",
    u"SuccessionMatiere",
    u"OrdreHebdo",
    u"MatieresIncompatibles",
    u"Recreation",
    u"MaximumHoraireMatiere",
    u"IndisponibiliteSouple",
    u"PoidsPedagogiques",
    u"SitesIncompatibles",
    u"DemiPensionPasDeService",
    u"DemiPensionPasDeServiceSeul",
    u"DemiPensionMaximaDepasses",
    u"IndisponibiliteCours",
    u"IndisponibiliteRessource",
    u"ChoixSemaineCours",
    u"IndisponibiliteDureRessource",
    u"PicOccupation",
    u"OccupeCoursPrioritaire",
    u"Occupe",
    u"OccupeVerrouilleDure",
    u"OccupeVerrouilleSouple",
    u"OccupeProtege",
    u"GroupeSature",
    u"EspacementCours",
    u"Reutilisable",
    u"VerrouilleDure",
    u"ProblemeSurSalle",
    u"PeriodeCloturee",
    u"IndisponibiliteEtablissement",
    u"HorsGrille",
    u"JoursEcourtesGarantis",
    u"AbsenceRessource",
    u"Remplacement",
    u"JourFerie",
    u"MaxJoursAnnuelsRessource",
    u"MaxJoursTravailles",
    u"MaxDemiJoursTravailles",
    u"OccupePermanence",
    u"OccupePermanenceVerrouillee",
    u"PresenceConseil",
    u"EnchainementImposeJournee",
    u"EnchainementImposeDemiJournee",
    u"ChangementCycleGAEV",
    u"ConseilOccupeOO",
    u"ConseilOccupeOOVerrou",
    u"ConseilOccupeOF",
    u"ConseilOccupeFO",
    u"ConseilOccupeFF",
    u"MatieresEcartDj",
};
// Indexed by TypeMomentIncompatibilite for writing and searched by position for reading, so the
// order is that of the enum. These are the spellings of the XML attribute; MomentDuSuffixe handles
// the different ones found in enum names.
constexpr std::array<const char16_t *, 6> NomsMomentsDiagnostic = {
    u"journee", u"matin", u"soir", u"matinousoir", u"deuxjours", u"semaine"};
// Indexed by TypeImcompatibiliteSites, in the enum's order, for both writing and reading.
constexpr std::array<const char16_t *, 5> NomsSitesDiagnostic = {u"heuretransition", u"dureetrajet",
                                                                 u"nbtransitions", u"", u""};

// Works on the end of an enum name, case included. A suffix that is empty or matches none of the
// four gives the whole day, which is how a name without a moment is read.
TypeMomentIncompatibilite MomentDuSuffixe(QStringView ASuffixe) {
    if (ASuffixe == u"Matin") return ICMatin;
    if (ASuffixe == u"Soir") return ICSoir;
    if (ASuffixe == u"MatinOuSoir") return ICMatinOuSoir;
    if (ASuffixe == u"DeuxJours") return ICDeuxJours;
    return ICJournee;
}

// The descriptor of a calculation diagnostic, from its name after "Diag".
TypeDiagnosticAbs Descripteur(TypeDiagnostic AValeur) {
    // The first four characters are the "Diag" that the enum names begin with; what remains is
    // compared with the genre names.
    const QString nom = TInfoTypeDe<TypeDiagnostic>::Info()->NomsValeurs[AValeur].mid(4);
    TypeDiagnosticAbs d;
    QStringView reste;
    // On a match, reste becomes the part after the prefix; otherwise it keeps its value. It is a
    // view into nom, so nom must outlive it.
    const auto prefixe = [&](QStringView APrefixe) {
        if (!nom.startsWith(APrefixe)) return false;
        reste = QStringView(nom).mid(APrefixe.size());
        return true;
    };
    // These names end with the weeks, after the moment: "AB" for two characters, otherwise a
    // single one. With "MatinAB" as the rest, the weeks are Abs_AB, two characters are dropped and
    // "Matin" gives ICMatin. The rest needs at least one character for the cut.
    if (prefixe(u"MaximumHoraireRessource") || prefixe(u"MaximumHoraireMatiere")) {
        // The test above accepts either prefix, so the name is looked at again to know which one
        // matched.
        d.Diag = nom.startsWith(u"MaximumHoraireRessource") ? G::MaximumHoraireRessource
                                                            : G::MaximumHoraireMatiere;
        d.Semaines = reste.endsWith(u"AB") ? Abs_AB : Abs_Q;
        d.Moment = MomentDuSuffixe(reste.chopped(d.Semaines == Abs_AB ? 2 : 1));
    } else if (prefixe(u"MatieresIncompatibles")) {
        d.Diag = G::MatieresIncompatibles;
        d.Moment = MomentDuSuffixe(reste);
    } else if (prefixe(u"PoidsPedagogiques")) {
        d.Diag = G::PoidsPedagogiques;
        d.Moment = MomentDuSuffixe(reste);
    } else if (prefixe(u"IndisponibiliteSouple")) {
        d.Diag = G::IndisponibiliteSouple;
        // The genre must be spelled as a resource type name, since it is written as is in the
        // "genre" attribute; only "Prof" differs from it.
        d.Genre = reste == u"Prof" ? u"Professeur"_s : reste.toString();
    } else if (prefixe(u"SitesIncompatibles")) {
        d.Diag = G::SitesIncompatibles;
        d.Sites = reste == u"DureeTrajet"              ? IS_DureeTrajet
                  : reste.startsWith(u"NbTransitions") ? IS_NbTransitions
                                                       : IS_HeureTransition;
    } else if (prefixe(u"Remplacement")) {
        // Whatever follows the prefix is dropped, so all the diagnostics beginning this way get
        // equal descriptors and share one number.
        d.Diag = G::Remplacement;
    } else {
        // The remaining names must equal a genre name exactly. When none does, Diag keeps the
        // value it was built with, as the search leaves it untouched.
        TexteVersGenreDiagnostic(nom, d.Diag);
    }
    return d;
}

const QString NomElementDiagnostic = u"Diagnostic"_s;

// Attributes are written only where they say something beyond the usual case: no "semaines" for
// Abs_AB, no "moment" for the whole day. A maximum in the morning on Abs_Q thus gets semaines "Q"
// and moment "matin". AEchec.Diagnostic indexes the table and must lie within it.
void EcrireDiagnostic(const TypeEchecCours &AEchec, const TPtr<IElementXml> &AParent) {
    const TypeDiagnosticAbs &t = TableDiagnostics()[qsizetype(AEchec.Diagnostic)];
    TPtr<IElementXml> e = AParent->ownerDocument()->createElement(GenreDiagnosticVersTexte(t.Diag));
    AParent->appendChild(e);
    e->setAttribute(u"places"_s, EnsemblesCardinalVersTexte(AEchec.Places));
    if (t.Semaines != Abs_AB) e->setAttribute(u"semaines"_s, u"Q"_s);
    if (t.Moment != ICJournee)
        e->setAttribute(u"moment"_s, QString::fromUtf16(NomsMomentsDiagnostic[t.Moment]));
    if (t.Diag == G::IndisponibiliteSouple) e->setAttribute(u"genre"_s, t.Genre);
    if (t.Diag == G::SitesIncompatibles)
        e->setAttribute(u"sites"_s, QString::fromUtf16(NomsSitesDiagnostic[t.Sites]));
}

// Counterpart of EcrireDiagnostic: it fills the same fields, so that the descriptor compares equal
// to the table's entry and finds its number again.
TypeDiagnosticAbs LireDiagnostic(const TPtr<IElementXml> &AElement, TypeGenreDiagnostic AGenre) {
    TypeDiagnosticAbs d;
    d.Diag = AGenre;
    if (AGenre == G::IndisponibiliteSouple) d.Genre = AElement->getAttribute(u"genre"_s);
    if (AElement->hasAttribute(u"moment"_s))
        d.Moment = TexteVersMoment(AElement->getAttribute(u"moment"_s));
    // Only the presence of the attribute counts, not its text, because it is written for Abs_Q
    // alone and left out for Abs_AB.
    d.Semaines = AElement->hasAttribute(u"semaines"_s) ? Abs_Q : Abs_AB;
    if (AGenre == G::SitesIncompatibles)
        d.Sites = TexteVersSites(AElement->getAttribute(u"sites"_s));
    return d;
}

} // namespace

// AGenre is used as an index without a check, so it must be one of the values the name table
// covers.
QString GenreDiagnosticVersTexte(TypeGenreDiagnostic AGenre) {
    return QString::fromUtf16(NomsGenresDiagnostic[size_t(AGenre)]);
}

// Exact, case-sensitive search. On failure AGenre is left as it was: Descripteur relies on that to
// keep its default, while the XML reading uses the false result to skip elements that are not
// diagnostics.
bool TexteVersGenreDiagnostic(const QString &ATexte, TypeGenreDiagnostic &AGenre) {
    for (size_t i = 0; i < NomsGenresDiagnostic.size(); ++i)
        if (ATexte == QStringView(NomsGenresDiagnostic[i])) {
            AGenre = TypeGenreDiagnostic(i);
            return true;
        }
    return false;
}

// A text that matches no name gives the whole day, the value for which no attribute is written.
TypeMomentIncompatibilite TexteVersMoment(const QString &ATexte) {
    for (size_t i = 0; i < NomsMomentsDiagnostic.size(); ++i)
        if (ATexte == QStringView(NomsMomentsDiagnostic[i])) return TypeMomentIncompatibilite(i);
    return ICJournee;
}

TypeImcompatibiliteSites TexteVersSites(const QString &ATexte) {
    for (size_t i = 0; i < NomsSitesDiagnostic.size(); ++i)
        if (ATexte == QStringView(NomsSitesDiagnostic[i])) return TypeImcompatibiliteSites(i);
    return IS_HeureTransition;
}

// Site conflicts are told apart by their Sites value alone; the other genres ignore Sites and
// compare resource genre, moment and weeks. IndiceDiagnostic searches with this equality, so a
// field added to the descriptor must be added here to give distinct numbers.
bool operator==(const TypeDiagnosticAbs &A, const TypeDiagnosticAbs &B) {
    if (A.Diag != B.Diag) return false;
    if (A.Diag == G::SitesIncompatibles) return A.Sites == B.Sites;
    return A.Genre == B.Genre && A.Moment == B.Moment && A.Semaines == B.Semaines;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// entry at position v describes TypeDiagnostic(v), which lets a number index the table directly.
const QList<TypeDiagnosticAbs> &TableDiagnostics() {
    static const QList<TypeDiagnosticAbs> table = [] {
        QList<TypeDiagnosticAbs> r;
        for (int v = 0; v < NombreDiagnostics; ++v) r.append(Descripteur(TypeDiagnostic(v)));
        return r;
    }();
    return table;
}

// Gives the first position holding an equal descriptor, so calculation diagnostics with the same
// descriptor end up under the lowest of their values. A descriptor absent from the table gives 0.
uint32_t IndiceDiagnostic(const TypeDiagnosticAbs &ADiagnostic) {
    const QList<TypeDiagnosticAbs> &t = TableDiagnostics();
    const qsizetype i = t.indexOf(ADiagnostic);
    return i < 0 ? 0 : uint32_t(i);
}

// Files a place under its diagnostic, with one entry per diagnostic number and one set of places
// per working day. Places are counted through the whole cycle: with 10 places a day, place 23 goes
// to day 2, place 3, both counted from 0.
void TConteneurDiagnostic::AjouterPlaceEchec(uint32_t APlace, uint32_t ADiagnostic,
                                             TEchecCoursDynArray &AListe) const {
    // Without a grid there is no day to compute, and the divisions below would be by zero.
    if (FPlacesJour == 0) return;
    auto e = std::find_if(AListe.begin(), AListe.end(),
                          [&](const TypeEchecCours &E) { return E.Diagnostic == ADiagnostic; });
    if (e == AListe.end()) {
        AListe.append(TypeEchecCours{TEnsemblesCardinal(qsizetype(FNBJoursOuvres)), ADiagnostic});
        // The append may move the list's storage, so the iterator is taken again instead of
        // reusing the old end.
        e = AListe.end() - 1;
    }
    const qsizetype jour = qsizetype(APlace / FPlacesJour);
    // A place beyond the working days of the entry is dropped rather than enlarging it.
    if (jour < e->Places.size()) e->Places[jour].Add(APlace % FPlacesJour);
}

// Needs a father that is a course container whose resources are already read, since FTabRess is
// walked here; with another father nothing changes. The calculation runs on the domain from
// DomaineEvaluation, but its results are then asked for over the course's own weeks, dom.
void TConteneurDiagnostic::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    auto *c = dynamic_cast<TConteneurCours *>(FConteneurPere);
    if (!c) return;
    // Set before any failure is found, so a course without failures still writes its element, and
    // an empty one differs from none.
    FSansElement = false;
    const TypeDomaine dom = c->DomaineEvalCours(ABase);
    const TypeDomaine d = DomaineEvaluation(ABase, ANumero, dom);
    const std::unique_ptr<TDiagnostics> diags = CalculerDiagnostics(ABase, ANumero, d);
    const uint32_t places = FPlacesJour * FNBJoursOuvres;
    for (uint32_t p = 0; p < places; ++p)
        for (const uint32_t i : DiagnosticsCours(ABase, p, dom, *diags))
            AjouterPlaceEchec(p, i, FEchecCours);
    for (const TypeRessourceCours &r : c->FTabRess) {
        // The resource's entry is created at its first failure only; -1 means not yet. A resource
        // that never fails therefore has no entry and no XML element.
        qsizetype entree = -1;
        for (uint32_t p = 0; p < places; ++p)
            for (const uint32_t i : DiagnosticsRessource(ABase, p, r, dom, *diags)) {
                if (entree < 0) {
                    FEchecRessource.append(TypeEchecsCoursRessource{r.Numero, r.Genre, {}});
                    entree = FEchecRessource.size() - 1;
                }
                AjouterPlaceEchec(p, i, FEchecRessource[entree].Diagnostics);
            }
    }
}

// Resource elements and the course's own failures are siblings under one element, written in that
// order. Reading goes over the children twice and tells them apart by name, so their order in the
// document does not matter.
uint32_t TConteneurDiagnostic::LectureEcritureXML(bool AEcriture,
                                                  const TPtr<IElementXml> &AElement) {
    TPtr<IElementXml> diag;
    if (AEcriture && FSansElement) return 0;
    NoeudFils(diag, AEcriture, true, NomElementDiagnostic, AElement);
    if (AEcriture) {
        TPtr<IDocumentXml> doc = AElement->ownerDocument();
        for (const TypeEchecsCoursRessource &r : FEchecRessource) {
            TPtr<IElementXml> e = doc->createElement(r.Genre);
            diag->appendChild(e);
            uint32_t num = r.Num;
            LectureEcritureCardinal(true, u"ref"_s, e, num, 0, false);
            for (const TypeEchecCours &k : r.Diagnostics) EcrireDiagnostic(k, e);
        }
        for (const TypeEchecCours &k : FEchecCours) EcrireDiagnostic(k, diag);
        return 0;
    }
    // Remembers that the document had no element, so that writing this container again adds none.
    FSansElement = !diag;
    if (!diag) return 0;
    // The document's own grid bounds the days and places where it has one.
    const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(FInfoBase);
    const uint32_t placesJour = infos ? infos->FPlacesParSequence * infos->FSequencesParJour : 0;
    // The limits are the highest values allowed, counted from 0, hence the minus one. 2 places per
    // sequence and 12 sequences a day make 24 places, so 23 is the last. Without a grid, the days
    // fall back on the largest cycle and the places on UINT16_MAX.
    const uint32_t maxJour = infos && infos->FJoursParCycle != 0
                                 ? infos->FJoursParCycle - 1
                                 : TInfoBaseXMLTav::MaxJoursParCycle - 1;
    const uint32_t maxPlace = placesJour != 0 ? placesJour - 1 : UINT16_MAX;
    // Used for the course and for each resource. Children whose name is no diagnostic are skipped,
    // which at course level passes over the resource elements.
    const auto lireEchecs = [&](const TPtr<IElementXml> &AParent, TEchecCoursDynArray &AListe) {
        for (const TPtr<IElementXml> &c : ElementsFils(AParent)) {
            TypeGenreDiagnostic g;
            if (!TexteVersGenreDiagnostic(c->nodeName(), g)) continue;
            TypeEchecCours k;
            k.Diagnostic = IndiceDiagnostic(LireDiagnostic(c, g));
            LectureEcritureEnsembles(false, u"places"_s, c, k.Places, maxJour, maxPlace);
            AListe.append(k);
        }
    };
    lireEchecs(diag, FEchecCours);
    for (const TPtr<IElementXml> &c : ElementsFils(diag)) {
        TypeGenreDiagnostic g;
        // Diagnostic names were taken by the first pass; what is left must be a resource type, and
        // other elements are ignored.
        if (TexteVersGenreDiagnostic(c->nodeName(), g) ||
            !TConteneurCours::IsGenreRessource(c->nodeName()))
            continue;
        TypeEchecsCoursRessource r;
        r.Genre = c->nodeName();
        LectureEcritureCardinal(false, u"ref"_s, c, r.Num, 0, false);
        lireEchecs(c, r.Diagnostics);
        FEchecRessource.append(r);
    }
    return 0;
}

// Looks up each entry of A in B by diagnostic number. An entry that only B has is noticed through
// the sizes alone. Each difference is reported against the course's name and number, and makes the
// result false.
bool TConteneurDiagnostic::CompareEchecs(const TEchecCoursDynArray &A,
                                         const TEchecCoursDynArray &B) {
    bool r = true;
    const auto erreur = [&](const QString &AMessage) {
        FCorrespondant->AjouterErreur(TConteneurCours::NomNoeudXML(), FNum, AMessage);
        r = false;
    };
    if (A.size() != B.size()) erreur(u"Diagnostic: nombre différents de diagnostic ressource"_s);
    for (const TypeEchecCours &a : A) {
        // With B empty, the size message already says it; stopping here avoids a "manquant" line
        // for each entry of A.
        if (B.isEmpty()) break;
        const auto b = std::find_if(B.begin(), B.end(), [&](const TypeEchecCours &E) {
            return E.Diagnostic == a.Diagnostic;
        });
        const QString nom =
            GenreDiagnosticVersTexte(TableDiagnostics()[qsizetype(a.Diagnostic)].Diag);
        if (b == B.end()) {
            erreur(u"Diagnostic manquant: "_s + nom);
            continue;
        }
        // The two sides may come from grids with different numbers of days; only the days they
        // share are compared, so no index leaves the shorter list.
        const qsizetype jours = std::min(a.Places.size(), b->Places.size());
        for (qsizetype j = 0; j < jours; ++j)
            if (!(a.Places[j] == b->Places[j])) {
                erreur(u"Diagnostic divergent: "_s + nom + u' ' +
                       EnsemblesCardinalVersTexte(a.Places) + u"<>"_s +
                       EnsemblesCardinalVersTexte(b->Places));
                // The message already shows the places of every day, so one per diagnostic is
                // enough.
                break;
            }
    }
    return r;
}

// Differences go to the correspondence's errors, not to the result, which is false only when the
// other container is not a diagnostic one.
bool TConteneurDiagnostic::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurDiagnostic *>(&AAutre);
    if (!o) return false;
    const auto erreur = [&](const QString &AMessage) {
        FCorrespondant->AjouterErreur(TConteneurCours::NomNoeudXML(), FNum, AMessage);
    };
    if (!CompareEchecs(FEchecCours, o->FEchecCours)) erreur(u"Diagnostic cours erreur"_s);
    if (FEchecRessource.size() != o->FEchecRessource.size())
        erreur(u"Diagnostic : nombres différents"_s);
    // With no resource entry on the other side, the size message above covers any difference.
    if (o->FEchecRessource.isEmpty()) return true;
    for (const TypeEchecsCoursRessource &a : FEchecRessource) {
        // The two containers may number their resources differently, so the other's number is
        // translated before it is compared; the genre is checked first, as the translation depends
        // on it.
        const auto b = std::find_if(o->FEchecRessource.begin(), o->FEchecRessource.end(),
                                    [&](const TypeEchecsCoursRessource &E) {
                                        return E.Genre == a.Genre &&
                                               NumeroEquivalentComparaison(a.Genre, E.Num) == a.Num;
                                    });
        if (b == o->FEchecRessource.end())
            erreur(u"Diagnostic manquant"_s);
        else if (!CompareEchecs(a.Diagnostics, b->Diagnostics))
            erreur(u"Diagnostic divergent"_s);
    }
    return true;
}

namespace {

// The descriptors' table is fixed, so are their numbers: worked out once, not for every
// course's container (a search of the table per descriptor).
const QList<uint32_t> &NumerosDiagnostics() {
    // Maps a TypeDiagnostic value to the number stored in failures. They differ where descriptors
    // are equal: if values 5 and 9 had the same one, both would map to 5, the number the XML
    // reading would find too.
    static const QList<uint32_t> numeros = [] {
        QList<uint32_t> r;
        for (const TypeDiagnosticAbs &d : TableDiagnostics()) r.append(IndiceDiagnostic(d));
        return r;
    }();
    return numeros;
}

} // namespace

TConteneurDiagnosticTav::TConteneurDiagnosticTav(uint32_t ANum, TCorrespondance *ACorrespondant)
    : TConteneurDiagnostic(ANum, ACorrespondant), FDiagsNum(NumerosDiagnostics()) {}

// The dimensions must be set first: the generic reading takes its number of places from them, and
// AjouterPlaceEchec records nothing while FPlacesJour is 0.
void TConteneurDiagnosticTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    FPlacesJour = b.ParametresGrille->GetPlacesParJour();
    FNBJoursOuvres = b.ParametresGrille->GetJoursOuvresParCycle();
    TConteneurDiagnostic::LectureBase(ABase, ANumero);
}

TypeDomaine TConteneurDiagnosticTav::DomaineEvaluation(TBaseXi &ABase, uint32_t ACours,
                                                       TypeDomaine ADomaine) {
    return TDomainesPourCalcul::DeBase(BaseEcoleConteneur(ABase))
        .DomainePourEvaluationCours(ACours, ADomaine, true);
}

// Applies the annual constraints to the course and lets them fill diags, which the caller then
// owns. The dimensions have to be fetched before valeurs is built from them; valeurs only serves
// the call and is dropped with it.
std::unique_ptr<TDiagnostics> TConteneurDiagnosticTav::CalculerDiagnostics(TBaseXi &ABase,
                                                                           uint32_t ACours,
                                                                           TypeDomaine ADomaine) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    auto diags = std::make_unique<TDiagnostics>(b, ADomaine);
    TypeInfoGrilleCalcul dimensions;
    b.ParametresGrille->GetDimensions(dimensions);
    TValeursPlaces valeurs(dimensions);
    JeuDeContraintesCoursAnnuel(b).AppliquerContraintesCoursNumero(
        TypeDateEffet::MakeAnnuelAction, ACours, ADomaine, meEvaluerCoursPlacesPossibles,
        diags.get(), nullptr, TypeDiagnostics(), valeurs, cModeManuel);
    return diags;
}

// Lists the stored numbers of the diagnostics present at this place. A number can come twice when
// two values share a descriptor; AjouterPlaceEchec then files both under the same entry.
QList<uint32_t> TConteneurDiagnosticTav::DiagnosticsCours(TBaseXi &, uint32_t APlace,
                                                          TypeDomaine ADomaine,
                                                          const TDiagnostics &ADiagnostics) {
    const TypeDiagnostics d = ADiagnostics.GetDiagnosticsCours(ADomaine, APlace);
    QList<uint32_t> r;
    for (int v = 0; v < NombreDiagnostics; ++v)
        if (d.Contient(TypeDiagnostic(v))) r.append(FDiagsNum[v]);
    return r;
}

QList<uint32_t> TConteneurDiagnosticTav::DiagnosticsRessource(TBaseXi &, uint32_t APlace,
                                                              const TypeRessourceCours &ARessource,
                                                              TypeDomaine ADomaine,
                                                              const TDiagnostics &ADiagnostics) {
    // The calculation knows the resource by its article in the base, so NumeroBase is passed and
    // not the container id Numero, which is the one kept in the failure entry.
    const TypeDiagnostics d = ADiagnostics.DiagnosticsRessourceNumeroDuGenre(
        GenreRessourceDepuisNom(ARessource.Genre), ARessource.NumeroBase, ADomaine, APlace);
    QList<uint32_t> r;
    for (int v = 0; v < NombreDiagnostics; ++v)
        if (d.Contient(TypeDiagnostic(v))) r.append(FDiagsNum[v]);
    return r;
}

} // namespace InfoBase
