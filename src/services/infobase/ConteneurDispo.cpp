/*
 * Moves the availabilities of a resource between three forms: entries (sets of days and places,
 * for given weeks), XML elements, and ranges of consecutive cells in the school base. Both base
 * conversions pass through one boolean grid per distinct set of weeks, where a cell is day ×
 * places per day + place. FPlacesJour and FJourCycle must therefore be set before either
 * conversion, which LectureBase and EcritureBase do first. FDispo and FTypesDispo share one index,
 * the kind of availability. EcritureBase remembers the numbers it creates in FRscCree, and
 * SupprimerBase deletes those.
 */
#include "services/infobase/ConteneurDispo.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/infobase/TextesInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "school/base/BaseViVur.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(ConteneurDispo, RS_Manquante, "Disponibilitée manquante")
TAV_RESSOURCE(ConteneurDispo, RS_HorsGrille,
              "%s %d : disponibilité %s, %s %d hors de la grille (%d)")

namespace {

// Grids of cells (day × places per day + place) by distinct weeks, in order of first use.
struct TGrillesDispo {
    // Must be set before the first call to De, since each new grid takes this size.
    uint32_t Cellules = 0;
    QList<TypeDomaine> Domaines;
    std::vector<std::vector<bool>> Grilles;
    // Finds the grid of these weeks, or adds one with all cells false. Domaines and Grilles grow
    // together, so one index serves both. Adding a grid may move the others, so a returned
    // reference must not be used after a later call.
    std::vector<bool> &De(TypeDomaine ADomaine) {
        const qsizetype i = Domaines.indexOf(ADomaine);
        if (i >= 0) return Grilles[size_t(i)];
        Domaines.append(ADomaine);
        Grilles.emplace_back(Cellules, false);
        return Grilles.back();
    }
};

} // namespace

// Gives -1 for an unknown name, which the XML reading uses to skip elements that are not
// availabilities.
int32_t TConteneurDispoCycle::IndiceTypeDispo(const QString &ANom) const {
    return int32_t(FTypesDispo.indexOf(ANom));
}

uint32_t TConteneurDispoCycle::LectureEcritureXML(bool AEcriture,
                                                  const TPtr<IElementXml> &AElement) {
    if (AEcriture) {
        TPtr<IDocumentXml> doc = AElement->ownerDocument();
        for (const QList<TypeRessourceDispoCycle> &genre : FDispo)
            for (const TypeRessourceDispoCycle &e : genre) {
                TPtr<IElementXml> c = doc->createElement(e.GenreDisponibilite);
                AElement->appendChild(c);
                c->setAttribute(u"jour"_s, EnsembleCardinalVersTexte(e.Jour));
                // A missing "places" attribute is how a whole day is written; the reading below
                // turns that absence back into JourEntier.
                if (!e.JourEntier)
                    c->setAttribute(u"places"_s, EnsembleCardinalVersTexte(e.Places));
                TypeDomaine domaine = e.DomaineDisponibilite;
                LectureEcritureDomaine(true, u"domaine"_s, c, domaine, DomainePlein, false);
            }
        return 0;
    }
    // The document's own grid bounds the days and places where it has one.
    const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(FInfoBase);
    // Stays 0 when the container does not belong to an XML document or its grid is not known; the
    // place limit then falls back to UINT16_MAX. With 10 sequences of 2 places, placesJour is 20
    // and the highest place accepted is 19.
    const uint32_t placesJour = infos ? infos->FPlacesParSequence * infos->FSequencesParJour : 0;
    const uint32_t maxJour = infos && infos->FJoursParCycle != 0
                                 ? infos->FJoursParCycle - 1
                                 : TInfoBaseXMLTav::MaxJoursParCycle - 1;
    const uint32_t maxPlace = placesJour != 0 ? placesJour - 1 : UINT16_MAX;
    // Reading replaces what the container held, so entries do not pile up over repeated readings.
    for (QList<TypeRessourceDispoCycle> &genre : FDispo) genre.clear();
    for (const TPtr<IElementXml> &c : ElementsFils(AElement)) {
        const int32_t k = IndiceTypeDispo(c->nodeName());
        if (k < 0) continue;
        TypeRessourceDispoCycle e;
        e.GenreDisponibilite = FTypesDispo[k];
        LectureEcritureEnsemble(false, u"jour"_s, c, e.Jour, maxJour);
        e.JourEntier = !LectureEcritureEnsemble(false, u"places"_s, c, e.Places, maxPlace);
        LectureEcritureDomaine(false, u"domaine"_s, c, e.DomaineDisponibilite, DomainePlein, false);
        if (FDispo.size() <= k) FDispo.resize(k + 1);
        FDispo[k].append(e);
    }
    return 0;
}

// Works one way: an entry here that the other container lacks is reported, but an extra entry over
// there is not. The result is false only when the other container is of another type; differences
// go out as errors and still give true.
bool TConteneurDispoCycle::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurDispoCycle *>(&AAutre);
    if (!o) return false;
    using TJour = std::tuple<uint64_t, uint32_t, QString>;
    // Splits an entry into one key per day, so the grouping of days does not matter: one entry for
    // days 0 and 1 matches two entries of one day each. A whole day is keyed by "*" whatever
    // Places holds, because it is empty when read from XML and full when read from the base.
    const auto jours = [](const TypeRessourceDispoCycle &E) {
        const QString places = E.JourEntier ? u"*"_s : EnsembleCardinalVersTexte(E.Places);
        QList<TJour> r;
        for (const uint32_t j : E.Jour.GetItems())
            r.append({E.DomaineDisponibilite.Valeur, j, places});
        return r;
    };
    for (qsizetype k = 0; k < FDispo.size() && k < o->FDispo.size(); ++k) {
        std::set<TJour> autres;
        for (const TypeRessourceDispoCycle &e : o->FDispo[k])
            for (const TJour &j : jours(e)) autres.insert(j);
        for (const TypeRessourceDispoCycle &e : FDispo[k]) {
            const QList<TJour> propres = jours(e);
            // One missing day is enough, and the entry gives a single error however many of its
            // days are missing.
            if (!std::all_of(propres.begin(), propres.end(),
                             [&](const TJour &J) { return autres.count(J) != 0; }))
                Correspondant()->AjouterErreur(
                    FPGenre, FNum, ChargerChaineRessourceTraduite(ConteneurDispo_RS_Manquante));
        }
    }
    return true;
}

// Paints the ranges on the grids, then cuts these by day. With 10 places per day, the range 8 to
// 12 becomes places 8 and 9 of day 0 and places 0 to 2 of day 1. The numbers must all be of one
// kind, since the last one read decides the list that is filled.
void TConteneurDispoCycle::GrillesVersDispos(TBaseXi &ABase, const QList<uint32_t> &ANumeros) {
    TGrillesDispo grilles;
    grilles.Cellules = FPlacesJour * FJourCycle;
    int32_t genre = -1;
    for (const uint32_t n : ANumeros) {
        const TypePlageDispo p = LireDisponibilite(ABase, n);
        genre = p.Genre;
        std::vector<bool> &g = grilles.De(p.Domaine);
        // Cells beyond the grid cannot be shown on it.
        for (uint32_t c = p.PremierePlace; c <= p.DernierePlace && c < grilles.Cellules; ++c)
            g[c] = true;
    }
    // With no number given, genre is still -1 and nothing is added.
    if (genre < 0 || genre >= FTypesDispo.size()) return;
    if (FDispo.size() <= genre) FDispo.resize(genre + 1);
    QList<TypeRessourceDispoCycle> &entrees = FDispo[genre];
    for (size_t i = 0; i < grilles.Grilles.size(); ++i)
        for (uint32_t j = 0; j < FJourCycle; ++j) {
            TypeRessourceDispoCycle e;
            e.GenreDisponibilite = FTypesDispo[genre];
            e.DomaineDisponibilite = grilles.Domaines[qsizetype(i)];
            for (uint32_t p = 0; p < FPlacesJour; ++p)
                if (grilles.Grilles[i][j * FPlacesJour + p]) e.Places.Add(p);
            if (e.Places.Count() == 0) continue;
            e.JourEntier = e.Places.Count() == int32_t(FPlacesJour);
            // Days with the same weeks and the same places share one entry, so a wish for place 3
            // on days 0, 2 and 4 gives one entry with three days.
            const auto meme =
                std::find_if(entrees.begin(), entrees.end(), [&](const TypeRessourceDispoCycle &A) {
                    return A.DomaineDisponibilite == e.DomaineDisponibilite && A.Places == e.Places;
                });
            if (meme != entrees.end()) {
                meme->Jour.Add(j);
            } else {
                e.Jour.Add(j);
                entrees.append(e);
            }
        }
}

// The reverse of GrillesVersDispos. Days and places index the grid without a check, so they must
// already lie inside it; EcritureBase verifies this beforehand.
QList<TypePlageDispo> TConteneurDispoCycle::DisposVersPlages(int32_t AGenre) const {
    QList<TypePlageDispo> plages;
    if (AGenre >= FDispo.size()) return plages;
    TGrillesDispo grilles;
    grilles.Cellules = FPlacesJour * FJourCycle;
    for (const TypeRessourceDispoCycle &e : FDispo[AGenre]) {
        // Entries of the same weeks fall on one grid, so overlaps and duplicates merge; entries of
        // other weeks keep ranges of their own.
        std::vector<bool> &g = grilles.De(e.DomaineDisponibilite);
        for (const uint32_t j : e.Jour.GetItems()) {
            if (e.JourEntier) {
                for (uint32_t p = 0; p < FPlacesJour; ++p) g[j * FPlacesJour + p] = true;
            } else {
                for (const uint32_t p : e.Places.GetItems()) g[j * FPlacesJour + p] = true;
            }
        }
    }
    for (size_t i = 0; i < grilles.Grilles.size(); ++i) {
        const std::vector<bool> &g = grilles.Grilles[i];
        // A run may cross midnight: with 10 places per day, places 8 and 9 of day 0 followed by 0
        // to 2 of day 1 give the single range 8 to 12.
        for (uint32_t c = 0; c < grilles.Cellules; ++c) {
            if (!g[c]) continue;
            uint32_t fin = c;
            while (fin + 1 < grilles.Cellules && g[fin + 1]) ++fin;
            plages.append({AGenre, c, fin, grilles.Domaines[qsizetype(i)]});
            c = fin;
        }
    }
    return plages;
}

// --- TConteneurDispoTav ---

TConteneurDispoTav::TConteneurDispoTav(uint32_t ANum, TCorrespondance *ACorrespondant)
    : TConteneurDispoCycle(ANum, ACorrespondant) {
    // The order matters: LireDisponibilite casts the base's kind to an integer that indexes this
    // list, and CreerDisponibilite casts the index back.
    FTypesDispo = {u"Voeu"_s, u"IndispoSouple"_s, u"Indispo"_s, u"Priorite1"_s, u"Priorite2"_s};
    FDispo.resize(FTypesDispo.size());
}

// FGenre is what the base calls use, FPGenre the name shown in messages. A name not listed here
// changes only FPGenre.
void TConteneurDispoTav::SetGenre(const QString &ANom) {
    FPGenre = ANom;
    if (ANom == u"Cours")
        FGenre = GA_Cours;
    else if (ANom == u"Professeur")
        FGenre = GA_Professeur;
    else if (ANom == u"Classe")
        FGenre = GA_Classe;
    else if (ANom == u"Salle" || ANom == u"GroupeSalle")
        FGenre = GA_Salle;
}

void TConteneurDispoTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    FPNum = ANumero;
    FPlacesJour = b.ParametresGrille->GetPlacesParJour();
    FJourCycle = b.ParametresGrille->GetJoursOuvresParCycle();
    // Needed because GrillesVersDispos adds to the existing lists and would otherwise merge with
    // the previous resource's days.
    for (QList<TypeRessourceDispoCycle> &genre : FDispo) genre.clear();
    for (const TypeGenreDisponibilite g :
         {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure})
        GrillesVersDispos(ABase, b.XiDisponibilite->NumerosDisponibilitesDeGenre(ANumero, FGenre, g,
                                                                                 DomainePlein));
}

uint32_t TConteneurDispoTav::EcritureBase(TBaseXi &ABase, uint32_t ANumero, const QString &) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    FPlacesJour = b.ParametresGrille->GetPlacesParJour();
    FJourCycle = b.ParametresGrille->GetJoursOuvresParCycle();
    FRscCree.Clear();
    const auto refuser = [&](const QString &ANature, const QString &AQuoi, uint32_t AValeur,
                             uint32_t ALimite) {
        // The arguments follow the placeholders of RS_HorsGrille; the last is the size of the
        // grid, not its highest index. Day 5 in a cycle of 5 days is refused, as days run from 0
        // to 4.
        LeverDocumentInvalide(Format(ChargerChaineRessourceTraduite(ConteneurDispo_RS_HorsGrille),
                                     FPGenre, int64_t(FNum), ANature, AQuoi, int64_t(AValeur),
                                     int64_t(ALimite)));
    };
    // Every entry is checked before the first creation, so that an entry outside the grid is found
    // while the base is still untouched.
    for (qsizetype k = 0; k < FDispo.size(); ++k)
        for (const TypeRessourceDispoCycle &e : FDispo[k]) {
            for (const uint32_t j : e.Jour.GetItems())
                if (j >= FJourCycle) refuser(e.GenreDisponibilite, u"jour"_s, j, FJourCycle);
            if (!e.JourEntier)
                for (const uint32_t p : e.Places.GetItems())
                    if (p >= FPlacesJour) refuser(e.GenreDisponibilite, u"place"_s, p, FPlacesJour);
        }
    for (qsizetype k = 0; k < FDispo.size(); ++k)
        for (const TypePlageDispo &p : DisposVersPlages(int32_t(k))) {
            const uint32_t n = CreerDisponibilite(ABase, ANumero, p);
            // 0 means that no number came back, so there is nothing for SupprimerBase to delete.
            if (n != 0) FRscCree.Add(n);
        }
    return 0;
}

void TConteneurDispoTav::SupprimerBase(TBaseXi &ABase) {
    const TPtr<IServiceDisponibilite> s =
        DonnerService<IServiceDisponibilite>(BaseEcoleConteneur(ABase));
    // Each one deleted leaves the list at once: a refusal further on keeps only the rest.
    for (const uint32_t n : FRscCree.GetItems()) {
        s->Supprimer(n);
        FRscCree.Remove(n);
    }
}

TypePlageDispo TConteneurDispoTav::LireDisponibilite(TBaseXi &ABase, uint32_t ANumero) {
    const TypeDisponibilite d = BaseEcoleConteneur(ABase).XiDisponibilite->GetExistant(ANumero);
    return {int32_t(d.GenreDisponibilite), d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite};
}

// Relies on SetGenre having set FGenre. The number stays 0 unless the service fills it in.
uint32_t TConteneurDispoTav::CreerDisponibilite(TBaseXi &ABase, uint32_t ARessource,
                                                const TypePlageDispo &APlage) {
    uint32_t n = 0;
    DonnerService<IServiceDisponibilite>(BaseEcoleConteneur(ABase))
        ->Creer(FGenre, ARessource, TypeGenreDisponibilite(APlage.Genre), APlage.PremierePlace,
                APlage.DernierePlace, APlage.Domaine, n);
    return n;
}
