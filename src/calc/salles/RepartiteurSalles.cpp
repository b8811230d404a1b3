/*
 * Spreads the courses placed on a group of rooms over the rooms that belong to it. A run gathers
 * the course-to-room relations of the group and its members, cuts them into clusters of mutually
 * overlapping relations, packs each cluster into lanes no more numerous than the group's
 * occurrences, then gives each lane a room and applies the result as one substitution. Configurer
 * has to succeed first, because the group, weeks and calendars it stores steer the later steps. A
 * cluster that does not fit can be tried again with its relations freed from their rooms, or with
 * its courses cut by calendar period inside a simulation that is rolled back; such answers are
 * reported as failures to the caller and not applied. The last part searches for the smallest sets
 * of rooms or relations that would have to be freed for a cluster to fit.
 */
#include "calc/salles/RepartiteurSalles.h"

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/grille/RangeurBoites.h"
#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/objets/Progression.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"
#include "data/transactions/TransactionBase.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/horaires/Recreation.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPeriodeCalendrier.h"

#include <algorithm>
#include <vector>

TAV_RESSOURCE(RepartiteurSalles, RS_NonGroupe, "on répartit un non-groupe de salles !")
TAV_RESSOURCE(RepartiteurSalles, RS_DomaineVide, "on répartit un groupe sur domaine vide !")
TAV_RESSOURCE(RepartiteurSalles, RS_CalendriersIncompatibles,
              "on répartit sur plusieurs calendriers un domaine de périodes incompatibles !")
TAV_RESSOURCE(RepartiteurSalles, RS_SousGroupeAvantGroupe,
              "On ne peut pas répartir un sous-groupe avant son groupe sauf option explicite")
TAV_RESSOURCE(RepartiteurSalles, RS_NonConfigure, "répartiteur non configuré")
TAV_RESSOURCE(RepartiteurSalles, RS_Remplacement, "Remplacement de %s")
TAV_RESSOURCE(RepartiteurSalles, RS_RechercheFractionnement,
              "Recherche de résolution par fractionnement")

namespace {

// A relation the distributor may gather: a placed normal course that is not a father.
bool EstCoursRetenu(const TypeCours &ACours) {
    return ACours.StatutCours == EnseignementNormal &&
           (ACours.Etat == Impose || ACours.Etat == Pose) && ACours.Parente != CoursPere;
}

QString Joindre(const TypeListeCardinal &ANumeros) {
    QStringList l;
    for (uint32_t n : ANumeros) l.append(QString::number(n));
    return l.join(QStringLiteral(", "));
}

// 0 for the group itself; the room when the group holds it directly; otherwise the
// sub-group that holds it.
uint32_t MembreTenant(const TXiRelationSalles &ARelations, uint32_t ASalle, uint32_t AGroupe) {
    if (ASalle == AGroupe) return 0;
    const uint32_t g = ARelations.GetGroupeDeSalle(ASalle);
    return g == AGroupe ? ASalle : g;
}

// The clusters of the relations: the connected components of their overlap, grouped and
// ordered exactly as the arranger's RegrouperParRelation leaves them. That routine asks the
// relation of every pair, which is most of a distribution's time; here the overlapping pairs
// are found once by a sweep in place order (two relations can overlap only when the later
// starts, on the same day, before the earlier ends) and the same grouping is replayed over
// them.
void ComposantesParChevauchement(const std::vector<TypePlaceEtDuree> &APos, uint32_t AParJour,
                                 TypeEnsembleInteger &AIsoles,
                                 QList<TypeEnsembleInteger> &AGroupes) {
    const int32_t n = int32_t(APos.size());
    std::vector<std::pair<int32_t, int32_t>> aretes;
    // With zero places per day no pair is looked for, which also keeps the divisions below from
    // dividing by zero; each relation then ends up isolated.
    if (AParJour > 0) {
        std::vector<int32_t> ordre(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) ordre[size_t(i)] = i;
        // The sweep relies on ascending places: once a relation is closed for the current one, it
        // is closed for those that come later too. The indices are sorted rather than the
        // relations, because the grouping further down must run in the original order.
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](int32_t A, int32_t B) { return APos[A].Place < APos[B].Place; });
        std::vector<int32_t> ouvertes;
        for (int32_t i : ordre) {
            const TypePlaceEtDuree &p = APos[size_t(i)];
            // Drops the relations that ended before this one starts or lie on another day. With 10
            // places a day, a relation at place 12 lasting 3 ends at slot 5: it is dropped when
            // place 15 comes (2 + 3 <= 5) but kept for place 14. The sum is made in 64 bits so
            // that a huge duration cannot wrap.
            std::erase_if(ouvertes, [&](int32_t J) {
                const TypePlaceEtDuree &q = APos[size_t(J)];
                return q.Place / AParJour != p.Place / AParJour ||
                       uint64_t(q.Place % AParJour) + q.Duree <= p.Place % AParJour;
            });
            // Sharing time is necessary but not sufficient, so SontSuperposees still decides on
            // each remaining pair. The current relation is opened after this loop, so it is not
            // compared with itself and a pair gives at most one edge.
            for (int32_t j : ouvertes)
                if (TypePlaceEtDuree::SontSuperposees(p, APos[size_t(j)], AParJour))
                    aretes.emplace_back(i, j);
            ouvertes.push_back(i);
        }
    }
    // The neighbours of x are adjacents[debuts[x], debuts[x + 1]): one block, few allocations.
    std::vector<int32_t> debuts(static_cast<size_t>(n) + 1, 0);
    // Each degree is counted one slot further on, so that the running sum turns the counts into
    // start offsets. With 3 relations and edges 0-1 and 1-2, the counts 0, 1, 2, 1 become 0, 1, 3,
    // 4: relation 1 owns slots 1 and 2.
    for (const auto &[i, j] : aretes) {
        ++debuts[size_t(i) + 1];
        ++debuts[size_t(j) + 1];
    }
    for (size_t k = 1; k < debuts.size(); ++k) debuts[k] += debuts[k - 1];
    std::vector<int32_t> adjacents(2 * aretes.size());
    {
        // The write cursors are a copy because debuts must keep the block starts for voisins. Each
        // edge is stored in both directions, hence twice as many entries as edges.
        std::vector<int32_t> curseurs(debuts.begin(), debuts.end() - 1);
        for (const auto &[i, j] : aretes) {
            adjacents[size_t(curseurs[size_t(i)]++)] = j;
            adjacents[size_t(curseurs[size_t(j)]++)] = i;
        }
    }
    // The span points into adjacents, which must not be resized from here on.
    const auto voisins = [&](int32_t AX) {
        return std::span<const int32_t>(adjacents.data() + debuts[size_t(AX)],
                                        adjacents.data() + debuts[size_t(AX) + 1]);
    };
    // Each relation joins the first group holding one it overlaps, or starts one.
    std::vector<int32_t> groupeDe(static_cast<size_t>(n), -1);
    std::vector<std::vector<int32_t>> groupes;
    // Runs in index order, not in place order, since the order of the groups and of their members
    // is part of the result. Neighbours with a higher index have no group yet and are skipped. If
    // 2 overlaps both 0 and 1, which do not overlap each other, 0 opens group 0, 1 opens group 1
    // and 2 joins group 0; the merge below then brings 1 in.
    for (int32_t i = 0; i < n; ++i) {
        int32_t g = -1;
        for (int32_t j : voisins(i))
            if (j < i && (g < 0 || groupeDe[size_t(j)] < g)) g = groupeDe[size_t(j)];
        if (g < 0) {
            g = int32_t(groupes.size());
            groupes.emplace_back();
        }
        groupes[size_t(g)].push_back(i);
        groupeDe[size_t(i)] = g;
    }
    // Then linked groups merge, pass after pass; a merged group's slot goes to the last one.
    const auto lies = [&](size_t A, size_t B) {
        // Edges are stored both ways, so walking the smaller group gives the same answer for less
        // work.
        const size_t petit = groupes[A].size() <= groupes[B].size() ? A : B;
        const int32_t autre = int32_t(petit == A ? B : A);
        for (int32_t x : groupes[petit])
            for (int32_t y : voisins(x))
                if (groupeDe[size_t(y)] == autre) return true;
        return false;
    };
    // One pass may not be enough: group a can grow by a merge after it has already been compared
    // with an earlier b that it now touches. The passes go on until one of them merges nothing.
    for (bool fusion = true; fusion;) {
        fusion = false;
        for (size_t a = 0; a + 1 < groupes.size(); ++a) {
            size_t b = a + 1;
            while (b < groupes.size()) {
                if (!lies(a, b)) {
                    ++b;
                    continue;
                }
                // groupeDe has to follow each move at once, as lies reads it for the next
                // comparison.
                for (int32_t x : groupes[b]) groupeDe[size_t(x)] = int32_t(a);
                groupes[a].insert(groupes[a].end(), groupes[b].begin(), groupes[b].end());
                // The last group fills the freed slot, unless b is itself the last one. The index
                // b is not advanced after a merge, because the slot now holds a group not yet
                // compared with a in this pass.
                if (b + 1 < groupes.size()) {
                    groupes[b] = std::move(groupes.back());
                    for (int32_t x : groupes[b]) groupeDe[size_t(x)] = int32_t(b);
                }
                groupes.pop_back();
                fusion = true;
            }
        }
    }
    AIsoles = {};
    AGroupes = {};
    for (const std::vector<int32_t> &g : groupes) {
        // Both results hold indices into APos, which FiltrerLots translates back to its own list.
        if (g.size() == 1)
            AIsoles.Add(g[0]);
        else
            AGroupes.append(TypeEnsembleInteger(std::span<const int32_t>(g)));
    }
}

} // namespace

// --- TypeRcr ---

TypeRcr TypeRcr::Create(const TBaseViVur &ABase, uint32_t ANumeroRcr, uint32_t AGroupe,
                        TypeDomaine ADomaine) {
    // The weeks kept in Pos are the intersection of the relation's, the course's and the caller's,
    // so the same relation can give different positions under different domains. The values are
    // copied: a TypeRcr does not follow later changes to the base.
    const TypeRelationCoursRessource &r = ABase.XiRelationCoursRessource->GetExistant(ANumeroRcr);
    const TypeCours &c = ABase.XiCours->GetExistant(r.NumeroCours);
    TypeRcr res;
    res.Num = ANumeroRcr;
    res.Pos = TypePlaceEtDuree::Create(ABase.XiCours->GetPlace(r.NumeroCours), c.Duree, c.Periode,
                                       r.DomaineRelation * c.DomaineCours * ADomaine);
    // 0 means the relation still sits on the group itself, which is what PasseStrategie tests to
    // recognise a relation without a room.
    res.SalleAffectee = MembreTenant(*ABase.XiRelationSalles, r.NumeroRessource, AGroupe);
    res.NumeroCal = c.NumeroCalendrier;
    res.Fractionnable = c.Fractionnable;
    return res;
}

QString TypeRcr::ToString(const TBaseViVur &ABase, uint32_t AGroupe) const {
    const TypeRelationCoursRessource &r = ABase.XiRelationCoursRessource->GetExistant(Num);
    const TypeSalle &s = ABase.XiSalle->GetExistant(r.NumeroRessource);
    // The kind is deduced: the group by its number, a sub-group by having more than one
    // occurrence, and a plain room otherwise.
    const QString genre = r.NumeroRessource == AGroupe ? QStringLiteral("groupe")
                          : s.NombreDOccurences > 1    ? QStringLiteral("sous-groupe")
                                                       : QStringLiteral("salle");
    // The calendar name stays blank when the course has none or when its number is not found in
    // the base.
    const QString cal = NumeroCal != 0 && ABase.XiCalendrier->Existe(NumeroCal)
                            ? ABase.XiCalendrier->GetExistant(NumeroCal).Libelle
                            : QString();
    return QStringLiteral("RCR %1: cours %2, %3 %4 (%5) %6 %7")
        .arg(Num)
        .arg(r.NumeroCours)
        .arg(genre)
        .arg(r.NumeroRessource)
        .arg(s.Nom, cal, Fractionnable ? QStringLiteral("V") : QString());
}

// --- TypeSolutionLot ---

uint32_t TypeSolutionLot::PlaceMinimale(const TBaseViVur &ABase, uint32_t &ARcrMin) const {
    // The smallest place and the smallest relation number are looked for separately and may come
    // from two different relations. A solution without relations leaves both at UINT32_MAX, so
    // Affecter sorts it last.
    uint32_t place = UINT32_MAX;
    ARcrMin = UINT32_MAX;
    for (const TypeListeCardinal &couloir : Couloirs)
        for (uint32_t rcr : couloir) {
            const uint32_t cours = ABase.XiRelationCoursRessource->GetExistant(rcr).NumeroCours;
            place = std::min(place, ABase.XiCours->GetPlace(cours));
            ARcrMin = std::min(ARcrMin, rcr);
        }
    return place;
}

TypeListeCardinal TypeSolutionLot::ToutesRcrs() const {
    TypeListeCardinal r;
    for (const TypeListeCardinal &couloir : Couloirs) r.Append(couloir);
    return r;
}

QString TypeSolutionLot::StrCondition() const {
    // Being isolated says nothing against a cluster, so it is set aside before the verdict.
    // Everything else reads as a failure, including the solutions by reassignment or cutting,
    // because Affecter does not apply them. An isolated cluster gives "Résolu. i", a reassigned
    // one "Échec. R".
    TypeConditionLot autres = Condition;
    autres.Exclure(cLotResoluIsole);
    QString r = autres.EstVide() ? QStringLiteral("Résolu. ") : QStringLiteral("Échec. ");
    static const std::pair<TypeValeurConditionLot, const char16_t *> lettres[] = {
        {cLotResoluIsole, u"i"},    {cLotResoluReaffecte, u"R"},  {cLotResoluFractionne, u"F/"},
        {cLotResoluFracVar, u"v"},  {cLotResoluFracNonAff, u"n"}, {cLotResoluFracCal1, u"1"},
        {cLotResoluFracCal2, u"2"}, {cLotResoluFracCal3, u"3"},   {cLotResoluFracCal4, u"4"},
        {cLotResoluFracCal5, u"5"}, {cLotNonResolu, u". ."},      {cLotNonResoluEtrange, u"???"}};
    for (const auto &[valeur, lettre] : lettres)
        if (Condition.Contient(valeur)) r += QString::fromUtf16(lettre);
    return r;
}

// --- TRepartiteurSalles ---

TRepartiteurSalles::TRepartiteurSalles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                       TypeGenreRessource AGenreRef)
    : FBase(&ABase), FDateEffet(ADateEffet), FGenreRef(AGenreRef),
      FCalendriers(ABase.XiCalendrier->TousLesNumeros()) {}

TRepartiteurSalles::~TRepartiteurSalles() = default;

void TRepartiteurSalles::SetLogger(const QString &ALogger) {
    // The name and the pointer must change together: the pointer serves Trace, while the name is
    // what RangerBoites receives and what InhiberTrace saves. An empty name turns the trace off.
    FNomLogger = ALogger;
    FLogger = ALogger.isEmpty() ? nullptr : LoggerNomme(ALogger);
}

void TRepartiteurSalles::InhiberTrace(bool AInhiber) {
    // Calls come in pairs and do not nest, since FOldLogger holds a single name: a second
    // inhibition would save the empty name over the real one.
    if (AInhiber) {
        FOldLogger = FNomLogger;
        SetLogger(QString());
    } else {
        SetLogger(FOldLogger);
        FOldLogger.clear();
    }
}

// Runs AProc exactly once whatever the progress object can do: without any display, inside a wait
// when IProgressableWait is supported, or under a plain title otherwise.
void TRepartiteurSalles::WithWait(const QString &AMsg, const std::function<void()> &AProc) {
    if (FProgress == nullptr) {
        AProc();
        return;
    }
    TPtr<IProgressableWait> attente;
    if (Supports(FProgress, attente)) {
        attente->DebuterAttente(AMsg);
        // The wait must be closed on an exception too, or the display would stay in its waiting
        // state; the exception then goes on unchanged.
        try {
            AProc();
        } catch (...) {
            attente->TerminerAttente();
            throw;
        }
        attente->TerminerAttente();
    } else {
        FProgress->SetTitre(AMsg);
        AProc();
    }
}

void TRepartiteurSalles::Trace(const QString &ALigne) const {
    // The test comes after the caller has built the text, so costly texts are guarded by their own
    // test of FLogger at the call.
    if (FLogger) FLogger->adln(ALigne);
}

bool TRepartiteurSalles::EstInterrompu() const {
    TPtr<IInterruptible> i;
    // The order of the tests matters, since i is filled in by Supports. Without a progress object,
    // or with one that cannot be interrupted, a run simply goes on to its end.
    return FProgress != nullptr && Supports(FProgress, i) && i->InterruptionDemandee();
}

void TRepartiteurSalles::Configurer(uint32_t AGroupe, int32_t ANbOccsGroupe, TypeDomaine ADomaine,
                                    std::span<const uint32_t> ACalendriers) {
    // The settings are stored before they are checked, and a refusal is both thrown and
    // remembered. A caller that swallows the exception therefore still cannot start a
    // distribution, because RepartirCreerSubst throws the same text again.
    FConfigure = true;
    FRefusConfiguration.clear();
    // An occurrence count of 0 asks for the one stored on the room. If the room does not exist the
    // count stays 0 and is refused below.
    if (ANbOccsGroupe == 0 && FBase->XiSalle->Existe(AGroupe))
        ANbOccsGroupe = FBase->XiSalle->GetExistant(AGroupe).NombreDOccurences;
    FGroupe = AGroupe;
    FNbOccsGroupe = ANbOccsGroupe;
    FDomaine = ADomaine;
    // An empty list of calendars stands for all of them.
    FCalendriers = ACalendriers.empty()
                       ? FBase->XiCalendrier->TousLesNumeros()
                       : TCardinalDynArray(ACalendriers.begin(), ACalendriers.end());
    const auto refuser = [this](const QString &ATexte) {
        FRefusConfiguration = ATexte;
        throw EArgumentException(ATexte);
    };
    // With fewer than two occurrences there is nothing to spread over. Later code counts on this
    // bound, for instance when a lone relation is declared solved without any packing.
    if (FNbOccsGroupe < 2) refuser(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_NonGroupe));
    if (FDomaine.EstVide())
        refuser(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_DomaineVide));
    // A partial domain is translated into periods calendar by calendar, and the translations must
    // agree. Calendars with no period in the domain are left out of the comparison. If one gives
    // weeks 1 to 10, a second nothing and a third weeks 1 to 10, the domain is accepted; with
    // weeks 1 to 12 for the third it is refused.
    if (FCalendriers.size() > 1 && FDomaine != DomainePlein) {
        TypeDomaine reference;
        for (uint32_t cal : FCalendriers) {
            const TypeDomaine d =
                FBase->RequetesDomaines->DomaineDePeriodesCalendrier(FDomaine, cal);
            if (d.EstVide()) continue;
            if (reference.EstVide())
                reference = d;
            else if (d != reference)
                refuser(
                    ChargerChaineRessourceTraduite(RepartiteurSalles_RS_CalendriersIncompatibles));
        }
    }
}

uint32_t TRepartiteurSalles::MembreDeSalle(uint32_t ASalle) const {
    return MembreTenant(*FBase->XiRelationSalles, ASalle, FGroupe);
}

int32_t TRepartiteurSalles::OccurrencesDeSalle(uint32_t ASalle) const {
    // For the group itself the configured count prevails, as Configurer may have been given
    // another value than the one stored on the room. An unknown room counts for 0.
    if (ASalle == FGroupe) return FNbOccsGroupe;
    return FBase->XiSalle->Existe(ASalle) ? FBase->XiSalle->GetExistant(ASalle).NombreDOccurences
                                          : 0;
}

bool TRepartiteurSalles::EstRcrExclue(uint32_t ANumeroRcr) const {
    // An exclusion concerns the course's relation to the group itself. A relation of the same
    // course that already sits in a member room is not excluded.
    if (FCoursExclus.IsEmpty()) return false;
    const TypeRelationCoursRessource &r = FBase->XiRelationCoursRessource->GetExistant(ANumeroRcr);
    return r.NumeroRessource == FGroupe && FCoursExclus.Contains(r.NumeroCours);
}

int32_t TRepartiteurSalles::Affectabilite(uint32_t ANumeroRcr) const {
    // Answers 0 when the relation may be given any room, 1 when it keeps its room unless the
    // caller explicitly frees it, and 2 when it must not be moved. ResoudreLot, SalleFixe and
    // Affecter all rest on this scale.
    const TypeRelationCoursRessource &r = FBase->XiRelationCoursRessource->GetExistant(ANumeroRcr);
    const uint32_t cal = FBase->XiCours->GetExistant(r.NumeroCours).NumeroCalendrier;
    // The calendar and the exclusion are tested before the room, so a relation still on the group
    // can be untouchable as well.
    if (!FCalendriers.isEmpty() && !FCalendriers.contains(cal)) return 2;
    if (EstRcrExclue(ANumeroRcr)) return 2;
    if (r.NumeroRessource == FGroupe ||
        r.SalleReaffectable == TypeReaffectabiliteSalle::cSalleReaffectableOptimisation)
        return 0;
    return 1;
}

QList<TypeRcr> TRepartiteurSalles::RepererRcrs() const {
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    const TXiCours &cours = *FBase->XiCours;
    // The members are read along with the group: relations already in a room are not looking for
    // one, but they occupy it and so limit what the others can get.
    TCardinalDynArray salles{FGroupe};
    salles.append(FBase->XiRelationSalles->SallesDuGroupe(FGroupe, MembresTous));
    QList<TypeRcr> r;
    for (uint32_t salle : salles)
        for (uint32_t n :
             rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle, salle, FDomaine)) {
            const TypeCours &c = cours.GetExistant(rcrs.GetExistant(n).NumeroCours);
            if (EstCoursRetenu(c)) r.append(TypeRcr::Create(*FBase, n, FGroupe, FDomaine));
        }
    return r;
}

// Builds the clusters and keeps those worth solving, as sets of positions in AToutesRcrs. The
// results depend on FLotsDesCours and FCoursExclus, so these must be up to date before the call.
QList<TypeEnsembleInteger> TRepartiteurSalles::FiltrerLots(std::span<const TypeRcr> AToutesRcrs,
                                                           bool ARetournerExclus) const {
    QList<int32_t> positions;
    for (int32_t i = 0; i < int32_t(AToutesRcrs.size()); ++i)
        if (FDomaine == DomainePlein || !(AToutesRcrs[i].Pos.Domaine * FDomaine).EstVide())
            positions.append(i);
    std::vector<TypePlaceEtDuree> pos;
    pos.reserve(size_t(positions.size()));
    for (int32_t p : std::as_const(positions)) pos.push_back(AToutesRcrs[p].Pos);
    TypeEnsembleInteger isoles;
    QList<TypeEnsembleInteger> groupes;
    ComposantesParChevauchement(pos, FBase->ParametresGrille->GetPlacesParJour(), isoles, groupes);
    QList<TypeEnsembleInteger> composantes;
    for (const TypeEnsembleInteger &g : groupes) {
        TypeEnsembleInteger c;
        // The components are numbered within the filtered list and must be brought back to the
        // caller's positions. If positions is 0, 2, 5, the component {1, 2} becomes {2, 5}.
        for (int32_t k : g) c.Add(positions[k]);
        composantes.append(c);
    }
    // Lone relations come after the real clusters; Affecter sorts the solutions again before it
    // hands out rooms.
    for (int32_t k : isoles) composantes.append(TypeEnsembleInteger{positions[k]});

    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    QList<TypeEnsembleInteger> r;
    for (const TypeEnsembleInteger &c : composantes) {
        // A cluster needs all three flags. avecCours starts true when no course was asked for, and
        // exclu starts true when exclusions are not what the caller is after, which switches that
        // test off. aAffecter needs at least one relation on the group that is not excluded,
        // otherwise the cluster leaves nothing to distribute.
        bool avecCours = FLotsDesCours.IsEmpty(), aAffecter = false, exclu = !ARetournerExclus;
        for (int32_t p : c) {
            const TypeRelationCoursRessource &rel = rcrs.GetExistant(AToutesRcrs[p].Num);
            const bool estExclue = EstRcrExclue(rel.Ident);
            avecCours = avecCours || FLotsDesCours.Contains(rel.NumeroCours);
            aAffecter = aAffecter || (rel.NumeroRessource == FGroupe && !estExclue);
            exclu = exclu || estExclue;
            // The flags only pass from false to true, so the rest of the cluster cannot change the
            // answer once all three are set.
            if (avecCours && aAffecter && exclu) break;
        }
        if (avecCours && aAffecter && exclu) r.append(c);
    }
    return r;
}

bool TRepartiteurSalles::IncoherenceRcrsExclues() const {
    // True when some cluster mixes an excluded relation of the group with one that is still to be
    // distributed. The course filter left by the last run still applies.
    const QList<TypeRcr> toutes = RepererRcrs();
    return !FiltrerLots(toutes, true).isEmpty();
}

TCardinalDynArray TRepartiteurSalles::CoursDeRcrs(std::span<const uint32_t> ARcrs) const {
    // The set makes a course with several relations appear once.
    TypeEnsembleCardinal e;
    for (uint32_t n : ARcrs) e.Add(FBase->XiRelationCoursRessource->GetExistant(n).NumeroCours);
    TCardinalDynArray r;
    for (uint32_t c : e) r.append(c);
    return r;
}

TCardinalDynArray TRepartiteurSalles::RcrsDeCours(std::span<const uint32_t> ACours) const {
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    // The relations on the group come first, then those on its members, for one course after the
    // other, limited to the configured weeks.
    const TCardinalDynArray membres = FBase->XiRelationSalles->SallesDuGroupe(FGroupe, MembresTous);
    TCardinalDynArray r;
    for (uint32_t c : ACours) {
        r.append(rcrs.RelationsDuCoursEtRessourceSurDomaine(c, TypeGenreRessource::Salle, FGroupe,
                                                            FDomaine));
        for (uint32_t s : membres)
            r.append(rcrs.RelationsDuCoursEtRessourceSurDomaine(c, TypeGenreRessource::Salle, s,
                                                                FDomaine));
    }
    return r;
}

QString TRepartiteurSalles::StrSolution(const TypeSolutionLot &ASolution, bool ADetailler) const {
    const TypeConditionLot &c = ASolution.Condition;
    QString s;
    if (c.Contient(cLotNonResolu))
        s = QStringLiteral("NON RÉSOLU");
    else if (c.Contient(cLotNonResoluEtrange))
        s = QStringLiteral("NON RÉSOLU a posteriori... bug?");
    else {
        // A solution that needs a reassignment or a cut is worded as conditional, since it holds
        // only if that change is made.
        s = c.Contient(cLotResoluReaffecte) || c.Contient(cLotResoluFractionne)
                ? QStringLiteral("résoluble si")
                : QStringLiteral("résolu");
        if (c.Contient(cLotResoluReaffecte)) s += QStringLiteral(" réaffecté");
        if (c.Contient(cLotResoluFractionne)) s += QStringLiteral(" fractionné");
        if (c.Contient(cLotResoluFracVar)) s += QStringLiteral("/variables");
        if (c.Contient(cLotResoluFracNonAff)) s += QStringLiteral("/initiaux");
        // Relies on the five calendar conditions having consecutive values, as does the code that
        // sets them.
        for (int k = 0; k < 5; ++k)
            if (c.Contient(TypeValeurConditionLot(cLotResoluFracCal1 + k)))
                s += QStringLiteral("/cal%1").arg(k + 1);
        // The number of courses marked as cuttable goes in brackets, as in "résoluble si
        // fractionné/variables[3]".
        if (c.Contient(cLotResoluFractionne))
            s = QStringLiteral("%1[%2]").arg(s).arg(ASolution.CoursFractionnes.Count());
    }
    if (c.Contient(cLotResoluIsole)) s += QStringLiteral(" (isolé)");
    QString t = s + QStringLiteral(" sur ") + ASolution.DomaineResolu.ToString();
    for (qsizetype k = 0; k < ASolution.Couloirs.size(); ++k) {
        t += QLatin1Char('\n') +
             QStringLiteral("%1 ... %2").arg(k).arg(Joindre(ASolution.Couloirs[k]));
        if (!ADetailler) continue;
        for (uint32_t rcr : ASolution.Couloirs[k]) {
            t += QLatin1Char('\n');
            // Lanes may hold relations created inside a simulation, or a 0 where no earlier
            // relation was found. Neither can be read from the base, so existence is checked
            // before Create.
            if (FBase->XiRelationCoursRessource->Existe(rcr))
                t += QStringLiteral("      ") +
                     TypeRcr::Create(*FBase, rcr, FGroupe, ASolution.DomaineResolu)
                         .ToString(*FBase, FGroupe);
            else
                t += QStringLiteral("      (RCR obtenue en simulation, n'existe plus)");
        }
    }
    t += QLatin1Char('\n') + s + QLatin1Char('\n') + QString(32, QLatin1Char('-'));
    return t;
}

QString TRepartiteurSalles::TexteLot(std::span<const int32_t> ALot,
                                     const QList<TypeRcr> &AToutesRcrs) const {
    // The number after # is the position in AToutesRcrs; the relation's own number comes in the
    // text after it.
    QString t = QStringLiteral("Lot à résoudre");
    for (int32_t p : ALot)
        t += QLatin1Char('\n') +
             QStringLiteral("#%1: %2").arg(p, 2).arg(AToutesRcrs[p].ToString(*FBase, FGroupe));
    return t;
}

// --- solving ---

QList<TypeListeInteger>
TRepartiteurSalles::ResoudreLot(std::span<const int32_t> ALot, const QList<TypeRcr> &AToutesRcrs,
                                std::span<const uint32_t> ARcrsReaffectables,
                                int32_t ALimiteBackTrack, bool AProgressionInhibee) {
    // Packs the relations at the given positions into lanes and returns these as positions in
    // AToutesRcrs. An empty result means that no packing within the group's occurrences was found.
    // A 0 among ARcrsReaffectables frees all the relations whose Affectabilite is 1; those at 2
    // stay fixed in any case.
    const int32_t capacite = FNbOccsGroupe;
    // The pointer is kept aside because InhiberTrace clears FLogger: the prefix has to be popped
    // from the logger it was pushed on.
    TLogger *const logger = FLogger;
    if (logger) logger->PushPrefixe(QStringLiteral("     "));
    const int32_t positionSauvee = FProgress ? FProgress->GetValeur() : 0;
    // Looks for at least one pair of relations with no week in common. Without such a pair, or
    // with a negative limit, no exploration tree is made and the arranger runs once.
    bool disjoints = false;
    for (size_t i = 0; i < ALot.size() && !disjoints; ++i)
        for (size_t j = i + 1; j < ALot.size() && !disjoints; ++j)
            disjoints =
                (AToutesRcrs[ALot[i]].Pos.Domaine * AToutesRcrs[ALot[j]].Pos.Domaine).EstVide();
    std::unique_ptr<TExplorePos> explore;
    if (ALimiteBackTrack >= 0 && disjoints)
        explore = std::make_unique<TExplorePos>(ALimiteBackTrack);
    const bool tous = std::find(ARcrsReaffectables.begin(), ARcrsReaffectables.end(), 0u) !=
                      ARcrsReaffectables.end();
    if (AProgressionInhibee) InhiberTrace(true);
    IProgressable *const progression = AProgressionInhibee ? nullptr : FProgress;

    // The boxes are made once: the arranger asks for them at every step of every pass.
    QList<TypeBoite> boites;
    for (int32_t p : ALot) {
        const TypeRcr &rcr = AToutesRcrs[p];
        TypeBoite b =
            TypeBoite::Create(TypePlaceRangeur(rcr.Pos.Place), TypePlaceRangeur(rcr.Pos.Duree),
                              rcr.Pos.Domaine, TypeTri(rcr.Num));
        // A relation that must stay where it is carries its current member as an imposed tag.
        // Level 1 relations lose this constraint when they are listed, which is the whole effect
        // of a reassignment attempt.
        const int32_t aff = Affectabilite(rcr.Num);
        const bool reaffectable =
            tous || std::find(ARcrsReaffectables.begin(), ARcrsReaffectables.end(), rcr.Num) !=
                        ARcrsReaffectables.end();
        if (aff == 2 || (aff == 1 && !reaffectable)) b.TagImpose = TypeTag(rcr.SalleAffectee);
        // While the trace is inhibited the logger name is empty, so these labels are not built
        // either.
        if (!FNomLogger.isEmpty()) b.StrTrace = QStringLiteral("RCR %1").arg(rcr.Num);
        boites.append(b);
    }
    // The arranger numbers the boxes from 0 in the order of ALot, and its lanes come back with the
    // same numbers. The list is captured by reference and must outlive the loop below.
    const TypeFournisseurBoite boite = [&boites](int32_t k) { return boites[k]; };
    // Tags are member numbers, so the capacity of a tag is the member's number of occurrences: a
    // sub-group with 3 occurrences answers 3.
    const TypeCapaciteTag capaciteTag = [this](TypeTag ATag) {
        return ATag == cTagReserve ? 1 : OccurrencesDeSalle(uint32_t(ATag));
    };

    QList<TypeEnsembleInteger> meilleur;
    // Each turn is a full packing along one branch of the tree, and Step moves on to the next
    // branch. The loop ends as soon as the best result fits, on an interruption, or when no branch
    // is left.
    for (;;) {
        if (FLogger && explore) Trace(QStringLiteral("Arbre entrée: ") + explore->ToString());
        QList<TypeEnsembleInteger> couloirs;
        RangerBoites(couloirs, int32_t(ALot.size()), boite, capaciteTag, capacite, explore.get(),
                     progression, FNomLogger);
        if (FLogger && explore) Trace(QStringLiteral("Arbre sortie: ") + explore->ToString());
        // An empty result is a failed pass and must not replace a real one. Between results with
        // as many lanes, the first one found is kept.
        if (!couloirs.isEmpty() && (meilleur.isEmpty() || couloirs.size() < meilleur.size()))
            meilleur = couloirs;
        if (!explore || (!meilleur.isEmpty() && meilleur.size() <= capacite) || EstInterrompu() ||
            !explore->Step())
            break;
    }
    // Restored before the failure message below, so that this message still reaches the logger
    // after an inhibited attempt.
    if (AProgressionInhibee) InhiberTrace(false);
    if (logger) logger->PopPrefixe();

    if (!meilleur.isEmpty() && meilleur.size() <= capacite) {
        // A retry with everything freed follows a first attempt on the same cluster, so a
        // successful one puts the progress back where it stood on entry.
        if (tous && FProgress) FProgress->SetValeur(positionSauvee);
        QList<TypeListeInteger> r;
        for (const TypeEnsembleInteger &c : meilleur) {
            TypeListeInteger l;
            // Two levels of indices: k is a box number, ALot[k] the position in AToutesRcrs.
            for (int32_t k : c) l.Append(ALot[k]);
            r.append(l);
        }
        return r;
    }
    Trace(QStringLiteral("     *** Echec: %1 couloirs > %2 occurrences (ou vide)")
              .arg(meilleur.size())
              .arg(capacite));
    return {};
}

// Solves each cluster on its own and returns one solution per cluster, failures included; the
// reason is in Condition. Nothing is assigned here.
QList<TypeSolutionLot> TRepartiteurSalles::ResoudreEnLots(const QList<TypeRcr> &AToutesRcrs,
                                                          TypeVariantesTestables AVariantes) {
    const QList<TypeEnsembleInteger> lots = FiltrerLots(AToutesRcrs, false);
    if (FProgress) {
        int32_t total = 0;
        // Lone relations do not go through the arranger, so they are left out of the expected
        // total.
        for (const TypeEnsembleInteger &l : lots)
            if (l.Count() >= 2) total += l.Count();
        FProgress->InitialiserProgression(total);
    }
    QList<TypeSolutionLot> r;
    for (const TypeEnsembleInteger &lot : lots) {
        TypeSolutionLot sol;
        sol.DomaineResolu = FDomaine;
        QList<int32_t> positions;
        for (int32_t p : lot) positions.append(p);
        // Turns positions into relation numbers, because solutions outlive the list the positions
        // refer to.
        const auto enNumeros = [&](const QList<TypeListeInteger> &ACouloirs) {
            for (const TypeListeInteger &c : ACouloirs) {
                TypeListeCardinal l;
                for (int32_t p : c) l.Append(AToutesRcrs[p].Num);
                sol.Couloirs.append(l);
            }
        };
        // One relation needs one lane, and a configured group has at least two occurrences, so
        // this is solved without packing.
        if (positions.size() == 1) {
            sol.Couloirs.append(TypeListeCardinal{AToutesRcrs[positions[0]].Num});
            sol.Condition.Inclure(cLotResoluIsole);
            if (FLogger) Trace(StrSolution(sol, false));
            r.append(sol);
            continue;
        }
        // The texts are made only for a logger: they read every relation's rows.
        if (FLogger) Trace(TexteLot(positions, AToutesRcrs));
        // The first attempt leaves the relations already in a room where they are. Freeing them
        // comes second, and only when the caller allows it, so the least disturbing answer wins.
        QList<TypeListeInteger> couloirs =
            ResoudreLot(positions, AToutesRcrs, {}, FLimiteBackTrack, false);
        if (couloirs.isEmpty() && AVariantes.Contient(cVarianteReaffecter)) {
            // Marked before the outcome is known; if the retry fails too, the whole condition is
            // replaced below.
            sol.Condition.Inclure(cLotResoluReaffecte);
            const uint32_t tous[] = {0};
            couloirs = ResoudreLot(positions, AToutesRcrs, tous, FLimiteBackTrack, false);
        }
        if (!couloirs.isEmpty())
            enNumeros(couloirs);
        else {
            // An unsolved cluster is given as a single lane with all its relations. This is not an
            // arrangement but a way to list the contents, and EssayerFractionnements reads the
            // courses from that first lane.
            sol.Condition = {cLotNonResolu};
            TypeListeInteger une;
            for (int32_t p : positions) une.Append(p);
            enNumeros({une});
            if (FBase->XiCalendrier->NombreArticles() > 0 &&
                (AVariantes.Contient(cVarianteFractionnerVar) ||
                 AVariantes.Contient(cVarianteFractionnerFixe)))
                EssayerFractionnements(sol, AToutesRcrs, AVariantes);
        }
        if (FLogger) Trace(StrSolution(sol, true));
        r.append(sol);
    }
    return r;
}

// The split attempts of a cluster that does not fit, from the narrowest strategy to the
// broadest; the broader two only with cVarianteFractionnerFixe.
void TRepartiteurSalles::EssayerFractionnements(TypeSolutionLot &ASolution,
                                                const QList<TypeRcr> &AToutesRcrs,
                                                TypeVariantesTestables AVariantes) {
    // This refers to a lane inside ASolution, so the courses are drawn from it before any attempt
    // can replace the lanes.
    const TypeListeCardinal &couloir = ASolution.Couloirs.first();
    const TCardinalDynArray cours = CoursDeRcrs(couloir.Items());
    const bool reaffectable = AVariantes.Contient(cVarianteReaffecter);
    const bool fixe = AVariantes.Contient(cVarianteFractionnerFixe);
    QList<TypeSolutionLot> dernieres;
    // Each attempt overwrites the condition, the set of cuttable courses and dernieres, so that
    // after the last one they describe that attempt alone.
    const auto essayer = [&](TypeStrategieFrac AStrategie, bool ADetails) {
        ASolution.Condition =
            ResoudreEnLotsFractionnes(cours, AStrategie, AToutesRcrs, ASolution.CoursFractionnes,
                                      reaffectable, ADetails, dernieres);
    };
    // The details serve the trace, hence they are asked for only with a logger. The two broader
    // strategies do without them.
    const bool details = FLogger != nullptr;
    essayer({cSeulementNonAffectes, cSeulementVariables}, details);
    if (ASolution.Condition.Contient(cLotNonResolu)) essayer({cSeulementVariables}, details);
    if (ASolution.Condition.Contient(cLotNonResolu) && fixe)
        essayer({cSeulementNonAffectes}, false);
    if (ASolution.Condition.Contient(cLotNonResolu) && fixe) essayer({}, false);
    // When the last attempt failed but left exactly one cluster, its lanes replace the plain list.
    // dernieres is empty if that attempt was run without details.
    if (ASolution.Condition.Contient(cLotNonResolu) && dernieres.size() == 1)
        ASolution.Couloirs = dernieres.first().Couloirs;
}

bool TRepartiteurSalles::PasseStrategie(const TypeRcr &ARcr, TypeStrategieFrac AStrategie) const {
    // Each criterion present must be met, and an empty strategy lets everything through.
    if (AStrategie.Contient(cSeulementNonAffectes) && ARcr.SalleAffectee != 0) return false;
    if (AStrategie.Contient(cSeulementVariables) && !ARcr.Fractionnable) return false;
    // The criteria for calendars 1 to 5 have consecutive values: rank 3 is tested with
    // cSeulementCal1 + 2 and compared with the number of the third calendar.
    for (int32_t rang = 1; rang <= 5; ++rang)
        if (AStrategie.Contient(TypeValeurStrategieFrac(cSeulementCal1 + rang - 1)) &&
            ARcr.NumeroCal != FBase->XiCalendrier->NumeroParRang(rang))
            return false;
    return true;
}

QList<TypeRcr> TRepartiteurSalles::RcrsRetenues(std::span<const uint32_t> ARcrs) const {
    // The courses are filtered again, as RcrsDeCours returns relations whatever the state of their
    // course. The order of ARcrs is kept.
    QList<TypeRcr> r;
    for (uint32_t n : ARcrs) {
        const uint32_t c = FBase->XiRelationCoursRessource->GetExistant(n).NumeroCours;
        if (EstCoursRetenu(FBase->XiCours->GetExistant(c)))
            r.append(TypeRcr::Create(*FBase, n, FGroupe, FDomaine));
    }
    return r;
}

TypeConditionLot TRepartiteurSalles::ResoudreEnLotsFractionnes(
    std::span<const uint32_t> ACoursDeLotAnnuel, TypeStrategieFrac AStrategie,
    const QList<TypeRcr> &AParmiRcrs, TypeEnsembleCardinal &AFractionnables, bool AReaffectable,
    bool AAvecDetails, QList<TypeSolutionLot> &ASolutions) {
    // Cuts the courses of one failed cluster inside a simulation, solves again with the pieces,
    // and reports whether that would work. The condition returned is a finding about the cut,
    // which itself does not survive.
    ASolutions.clear();
    // Whatever happens below, the cut courses never stay in the base.
    const TPtr<ITransactionBase> simulation = FBase->DebuterTransaction(true);
    // The guard rolls back on return and on exceptions alike. It is declared after simulation and
    // therefore destroyed before it, while the transaction object still exists.
    struct TAnnulation {
        ITransactionBase *T;
        ~TAnnulation() {
            if (T->EstOuverte()) T->Rollback();
        }
    } annulation{simulation.get()};
    const TPtr<IServiceCours> service = AccesServiceCours(*FBase);
    service->ActiverViolations(ACoursDeLotAnnuel, cActiverViolations);

    // Goes through all the relations of the run, not just those of the cluster. One relation
    // passing the strategy is enough for its course to be marked.
    AFractionnables.Clear();
    for (const TypeRcr &rcr : AParmiRcrs)
        if (PasseStrategie(rcr, AStrategie))
            AFractionnables.Add(FBase->XiRelationCoursRessource->GetExistant(rcr.Num).NumeroCours);

    QMap<uint32_t, uint32_t> origines;
    // Saucissonner adds the new pieces to the set it receives. Working on a copy keeps
    // AFractionnables to courses that exist outside the simulation.
    TypeEnsembleCardinal aCouper = AFractionnables;
    WithWait(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_RechercheFractionnement),
             [&] { origines = Saucissonner(ACoursDeLotAnnuel, aCouper); });
    TypeEnsembleCardinal coursDuLot;
    coursDuLot.Add(ACoursDeLotAnnuel);
    // origines starts with the courses themselves and gains an entry for each piece. The same size
    // means that nothing was cut, so solving again would face the same cluster.
    if (origines.size() == coursDuLot.Count()) return {cLotNonResolu};

    // The keys hold both the initial courses and the pieces. No cutting variant is passed on,
    // which is what stops ResoudreEnLots from coming back here endlessly.
    const TCardinalDynArray coursApres = origines.keys();
    const QList<TypeSolutionLot> solutions = ResoudreEnLots(
        RcrsRetenues(RcrsDeCours(coursApres)),
        AReaffectable ? TypeVariantesTestables{cVarianteReaffecter} : TypeVariantesTestables{});
    // Cutting can break one cluster into several. One that stays unsolved makes the whole attempt
    // fail, and a reassignment needed in any of them marks the whole result.
    TypeConditionLot condition{cLotResoluFractionne};
    for (const TypeSolutionLot &sol : solutions)
        if (sol.Condition.Contient(cLotResoluReaffecte))
            condition.Inclure(cLotResoluReaffecte);
        else if (sol.Condition.Contient(cLotNonResolu))
            condition.Inclure(cLotNonResolu);
    // A failure replaces the condition entirely, because EssayerFractionnements tests
    // cLotNonResolu to decide on the next strategy.
    if (condition.Contient(cLotNonResolu))
        condition = {cLotNonResolu};
    else {
        if (AStrategie.Contient(cSeulementVariables)) condition.Inclure(cLotResoluFracVar);
        if (AStrategie.Contient(cSeulementNonAffectes)) condition.Inclure(cLotResoluFracNonAff);
        for (int32_t k = 0; k < 5; ++k)
            if (AStrategie.Contient(TypeValeurStrategieFrac(cSeulementCal1 + k)))
                condition.Inclure(TypeValeurConditionLot(cLotResoluFracCal1 + k));
    }

    // The translation has to happen here, while the pieces can still be read.
    if (AAvecDetails) {
        const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
        // Each relation of a piece stands for the relation of the same room of the course it
        // was cut from: the pieces vanish with the simulation.
        const auto avantCoupe = [&](uint32_t ARcr) -> uint32_t {
            // Answers 0 when the course is not in origines or when the initial course has no
            // relation to the same room. Two pieces of one course can lead to the same relation,
            // so a number may come up more than once in the lanes.
            const TypeRelationCoursRessource &r = rcrs.GetExistant(ARcr);
            const auto it = origines.constFind(r.NumeroCours);
            if (it == origines.constEnd()) return 0;
            const uint32_t cours[] = {it.value()};
            for (uint32_t n : RcrsDeCours(cours))
                if (rcrs.GetExistant(n).NumeroRessource == r.NumeroRessource) return n;
            return 0;
        };
        for (TypeSolutionLot sol : solutions) {
            for (TypeListeCardinal &couloir : sol.Couloirs) {
                TypeListeCardinal avant;
                for (uint32_t rcr : couloir) avant.Append(avantCoupe(rcr));
                couloir = avant;
            }
            ASolutions.append(sol);
        }
    }
    return condition;
}

// Cuts the courses along the periods of each calendar, one period after another, and returns for
// each course the initial one it stems from; an initial course leads to itself.
// ADontFractionnables says which courses may be cut and grows with the pieces, so that they can be
// cut again by the next period.
QMap<uint32_t, uint32_t>
TRepartiteurSalles::Saucissonner(std::span<const uint32_t> ACours,
                                 TypeEnsembleCardinal &ADontFractionnables) {
    QMap<uint32_t, uint32_t> origines;
    for (uint32_t c : ACours) origines.insert(c, c);
    TCardinalDynArray travail(ACours.begin(), ACours.end());
    const TXiCours &cours = *FBase->XiCours;
    const int32_t nbCalendriers = FBase->XiCalendrier->NombreArticles();
    // Calendar ranks start at 1.
    for (int32_t rang = 1; rang <= nbCalendriers; ++rang) {
        const uint32_t cal = FBase->XiCalendrier->NumeroParRang(rang);
        for (uint32_t p :
             FBase->RequetesPeriodeCalendrier->PeriodesDuCalendrierSurDomaine(cal, DomainePlein)) {
            const TypePeriodeCalendrier &periode = FBase->XiPeriodeCalendrier->GetExistant(p);
            const TypeDomaine semaines = periode.DomainePeriode;
            // Closed periods, empty ones and those not wholly inside the configured weeks do not
            // cut anything.
            if (periode.EstCloturee || semaines.EstVide() || !(semaines <= FDomaine)) continue;
            TCardinalDynArray garder, aCouper;
            for (uint32_t c : std::as_const(travail)) {
                // Courses that may not be cut leave the work list here, though they stay in
                // origines and so in the next packing.
                if (!ADontFractionnables.Contains(c)) continue;
                const TypeCours &co = cours.GetExistant(c);
                if (co.NumeroCalendrier == cal && semaines <= co.DomainePotentiel) {
                    // A course that already covers exactly this period needs no cut and is not
                    // carried on to the next periods.
                    if (semaines != co.DomainePotentiel) aCouper.append(c);
                } else
                    garder.append(c);
            }
            const TCardinalDynArray coupes = CouperALaPeriode(aCouper, semaines);
            for (qsizetype i = 0; i < aCouper.size(); ++i) {
                const uint32_t nouveau = coupes[i];
                ADontFractionnables.Add(nouveau);
                // 0 means that the cut gave no new course, so the course itself stays in the work
                // list for the next periods. Otherwise the new one takes its place there.
                if (nouveau == 0) {
                    garder.append(aCouper[i]);
                    continue;
                }
                // Climbs to the initial course, which is recognised by leading to itself. If 7
                // gives 12 and 12 then gives 15, both 12 and 15 are recorded under 7.
                uint32_t origine = aCouper[i];
                while (origines.value(origine, origine) != origine) origine = origines[origine];
                origines.insert(nouveau, origine);
                garder.append(nouveau);
            }
            travail = garder;
        }
    }
    return origines;
}

// Returns one number per course of ACours, at the same index: the new course, or 0 when there is
// none. Saucissonner relies on that alignment.
TCardinalDynArray TRepartiteurSalles::CouperALaPeriode(const TCardinalDynArray &ACours,
                                                       TypeDomaine APeriode) {
    if (ACours.isEmpty()) return {};
    const TXiCours &cours = *FBase->XiCours;
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    // A father is cut once: its children after it follow it through the cut.
    TCardinalDynArray arguments, peres;
    // A child is cut through its father, and a 0 holds the place of the following children so that
    // the indices stay aligned. Children 21 and 22 of father 20 followed by the simple course 30
    // give 20, 0, 30.
    for (uint32_t c : ACours) {
        const TypeCours &co = cours.GetExistant(c);
        const uint32_t pere = co.NumeroCoursPere != 0 ? co.NumeroCoursPere : c;
        if (co.Parente == CoursFils && peres.contains(pere))
            arguments.append(0);
        else {
            arguments.append(pere);
            peres.append(pere);
        }
    }
    TCardinalDynArray r =
        AccesServiceCours(*FBase)->FractionnerPlusieursCours(arguments, APeriode, false);
    // Guarantees one result per course before the indexed reads that follow.
    r.resize(ACours.size(), 0);
    // Links each father that was cut to the new course it produced, so that children whose own
    // slot was 0 can find it as well.
    QMap<uint32_t, uint32_t> nouveauxPeres;
    for (qsizetype i = 0; i < ACours.size(); ++i)
        if (arguments[i] != 0 && r[i] != 0 && !nouveauxPeres.contains(arguments[i]))
            nouveauxPeres.insert(arguments[i], r[i]);
    // The professor tells apart children that share a place and a period; the last one in the list
    // is used, or 0 when there is none.
    const auto dernierProf = [&](uint32_t ACoursFils) -> uint32_t {
        const TCardinalDynArray profs = rcrs.RelationsDuCoursDeGenreSurDomaine(
            ACoursFils, TypeGenreRessource::Professeur, DomainePlein);
        return profs.isEmpty() ? 0 : rcrs.GetExistant(profs.last()).NumeroRessource;
    };
    for (qsizetype i = 0; i < ACours.size(); ++i) {
        const TypeCours &fils = cours.GetExistant(ACours[i]);
        if (fils.Parente != CoursFils) continue;
        // Holds by construction, since the first loop records the father of each child; a failure
        // here means that the links between courses are inconsistent.
        if (!peres.contains(fils.NumeroCoursPere))
            throw ERangeError(QStringLiteral("anormal, devrait y être"));
        // For a child, the slot holds the new father's number or 0, not its own piece, and must be
        // cleared. It is then filled with the child of the new father that has the same place,
        // period and professor; without a match it stays 0, which the caller reads as not cut.
        r[i] = 0;
        const uint32_t nouveauPere = nouveauxPeres.value(fils.NumeroCoursPere, 0);
        if (nouveauPere == 0) continue;
        const uint32_t prof = dernierProf(ACours[i]);
        for (uint32_t candidat : cours.CoursFilsDe(nouveauPere)) {
            const TypeCours &c = cours.GetExistant(candidat);
            if (c.Place != fils.Place || c.Periode != fils.Periode) continue;
            bool avecProf = false;
            for (uint32_t n : rcrs.RelationsDuCoursDeGenreSurDomaine(
                     candidat, TypeGenreRessource::Professeur, DomainePlein))
                avecProf = avecProf || rcrs.GetExistant(n).NumeroRessource == prof;
            if (avecProf) {
                r[i] = candidat;
                break;
            }
        }
    }
    return r;
}

// --- assignment ---

uint32_t TRepartiteurSalles::SalleFixe(const TypeListeCardinal &ACouloir) const {
    // Returns the member held by the lane's relations that cannot move freely. 0 covers two cases:
    // none of them imposes a member, or two of them impose different ones.
    uint32_t fixe = 0;
    for (uint32_t rcr : ACouloir) {
        if (Affectabilite(rcr) == 0) continue;
        const uint32_t m =
            MembreDeSalle(FBase->XiRelationCoursRessource->GetExistant(rcr).NumeroRessource);
        if (fixe != 0 && m != fixe) return 0;
        fixe = m;
    }
    return fixe;
}

uint32_t TRepartiteurSalles::MeilleureSalle_Preferee(const TypeListeCardinal &ACouloir,
                                                     const TCardinalDynArray &ACandidates) const {
    // The first preferred room found in the order of the lane wins. Only professors and classes
    // carry such a preference here, so another reference kind gives 0. The group is refused
    // because it appears among the candidates as mere filler.
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    for (uint32_t rcr : ACouloir) {
        const TypeRelationCoursRessource &rel = rcrs.GetExistant(rcr);
        for (uint32_t n : rcrs.RelationsDuCoursDeGenreSurDomaine(rel.NumeroCours, FGenreRef,
                                                                 FDomaine * rel.DomaineRelation)) {
            const uint32_t ressource = rcrs.GetExistant(n).NumeroRessource;
            uint32_t preferee = 0;
            if (FGenreRef == TypeGenreRessource::Professeur &&
                FBase->XiProfesseur->Existe(ressource))
                preferee = FBase->XiProfesseur->GetExistant(ressource).NumeroSallePreferentielle;
            else if (FGenreRef == TypeGenreRessource::Classe && FBase->XiClasse->Existe(ressource))
                preferee = FBase->XiClasse->GetExistant(ressource).NumeroSallePreferentielle;
            if (preferee != 0 && preferee != FGroupe && ACandidates.contains(preferee))
                return preferee;
        }
    }
    return 0;
}

uint32_t TRepartiteurSalles::MeilleureSalle_Calendrier(const TypeListeCardinal &ACouloir,
                                                       const TCardinalDynArray &ACandidates,
                                                       bool ANonFractionnablesSeuls) const {
    // Looks for the candidate that already hosts the most weeks of the other pieces of the lane's
    // courses. Pieces are recognised by the same IdentifiantCours and calendar, with weeks that do
    // not meet those of the relation.
    const TXiCours &cours = *FBase->XiCours;
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    // The weeks kept for each candidate, in candidate order (a room listed twice counts once).
    QList<std::pair<uint32_t, TypeDomaine>> semaines;
    for (uint32_t salle : ACandidates)
        if (salle != FGroupe && std::none_of(semaines.begin(), semaines.end(),
                                             [&](const auto &e) { return e.first == salle; }))
            semaines.append({salle, TypeDomaine()});
    if (semaines.isEmpty()) return 0;
    // All the courses are scanned for each relation of the lane, so the list is read once, and not
    // at all when no candidate is left.
    const TCardinalDynArray tous = cours.TousLesNumeros();
    for (uint32_t rcr : ACouloir) {
        const TypeRelationCoursRessource &rel = rcrs.GetExistant(rcr);
        const TypeCours &c = cours.GetExistant(rel.NumeroCours);
        if (ANonFractionnablesSeuls && c.Fractionnable) continue;
        const TypeDomaine semainesRcr = rel.DomaineRelation * c.DomaineCours;
        for (uint32_t n : tous) {
            if (n == rel.NumeroCours) continue;
            const TypeCours &morceau = cours.GetExistant(n);
            if (morceau.IdentifiantCours != c.IdentifiantCours ||
                morceau.NumeroCalendrier != c.NumeroCalendrier || morceau.DomaineCours.EstVide() ||
                !(morceau.DomaineCours * semainesRcr).EstVide())
                continue;
            for (uint32_t m : rcrs.RelationsDuCoursDeGenre(n, TypeGenreRessource::Salle)) {
                const TypeRelationCoursRessource &occupe = rcrs.GetExistant(m);
                // Weeks are merged per room, so a week covered by several pieces counts once.
                for (auto &[salle, domaine] : semaines)
                    if (salle == occupe.NumeroRessource)
                        domaine.AjouterDomaine(occupe.DomaineRelation * morceau.DomaineCours);
            }
        }
    }
    // The comparison is strict from 0: a room without any such week cannot win, and a tie goes to
    // the earlier candidate. With 4, 6 and 6 cycles, the second room is chosen.
    uint32_t meilleure = 0;
    int32_t plus = 0;
    for (const auto &[salle, domaine] : semaines)
        if (domaine.NombreCycles() > plus) {
            plus = domaine.NombreCycles();
            meilleure = salle;
        }
    return meilleure;
}

uint32_t TRepartiteurSalles::MeilleureSalle_Contigue(const TypeListeCardinal &ACouloir,
                                                     const TCardinalDynArray &ACandidates) const {
    const TXiCours &cours = *FBase->XiCours;
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    // Everything starts from the lane's earliest relation; at equal places, the first one in the
    // lane is kept.
    const TypeRelationCoursRessource *premiere = nullptr;
    uint32_t p = 0;
    for (uint32_t rcr : ACouloir) {
        const TypeRelationCoursRessource &rel = rcrs.GetExistant(rcr);
        const uint32_t place = cours.GetExistant(rel.NumeroCours).Place;
        if (!premiere || place < p) {
            premiere = &rel;
            p = place;
        }
    }
    if (!premiere) return 0;
    // The floor of 1 keeps the divisions below defined. A place splits into a day and a slot: with
    // 10 places a day, place 23 is slot 3 of day 2.
    const uint32_t ppj = std::max<uint32_t>(1, FBase->ParametresGrille->GetPlacesParJour());
    // With an active break at that slot, no room is suggested on these grounds.
    if (FBase->XiRecreation->EstRecreationActive(p % ppj)) return 0;
    // The relation's weeks as the distributor counts them: its own, its course's, the run's.
    const TypeDomaine d = premiere->DomaineRelation *
                          cours.GetExistant(premiere->NumeroCours).DomaineCours * FDomaine;
    for (uint32_t n : rcrs.RelationsDuCoursDeGenreSurDomaine(premiere->NumeroCours, FGenreRef, d)) {
        const uint32_t ressource = rcrs.GetExistant(n).NumeroRessource;
        for (uint32_t autre :
             rcrs.CoursDeRessource(FGenreRef, ressource, TypeEnsembleStatut{EnseignementNormal}, d,
                                   TypeParentesCours{CoursPere}, false)) {
            const TypeCours &c = cours.GetExistant(autre);
            if ((c.Etat != Impose && c.Etat != Pose) || c.Place / ppj != p / ppj || c.Place > p ||
                p >= c.Place + c.Duree)
                continue;
            const TCardinalDynArray salles =
                rcrs.RelationsDuCoursDeGenre(autre, TypeGenreRessource::Salle);
            for (uint32_t salle : ACandidates) {
                if (salle == FGroupe) continue;
                for (uint32_t m : salles) {
                    const TypeRelationCoursRessource &occupe = rcrs.GetExistant(m);
                    if (occupe.NumeroRessource == salle &&
                        !(occupe.DomaineRelation * c.DomaineCours * d).EstVide())
                        return salle;
                }
            }
        }
    }
    return 0;
}

uint32_t TRepartiteurSalles::MeilleureSalle(const TypeListeCardinal &ACouloir,
                                            const TCardinalDynArray &ACandidates) const {
    // The criteria are tried from the strongest to the weakest, and the first to name a room
    // decides. A return of 0 happens only when no candidate is left or the list itself holds 0.
    if (ACandidates.isEmpty()) return 0;
    // The pieces of a course cut by calendar period stay in one room where they can.
    if (FBase->XiCalendrier->NombreArticles() > 0)
        for (const bool nonFractionnablesSeuls : {true, false})
            if (const uint32_t s =
                    MeilleureSalle_Calendrier(ACouloir, ACandidates, nonFractionnablesSeuls))
                return s;
    // Reached only when no calendar piece points to a room, or when the base has no calendar.
    if (const uint32_t s = MeilleureSalle_Contigue(ACouloir, ACandidates)) return s;
    if (const uint32_t s = MeilleureSalle_Preferee(ACouloir, ACandidates)) return s;
    // The order of the candidates matters here: RepartirCreerSubst puts the priority rooms first,
    // and Affecter puts the group last, so a lane goes to a real room while one remains.
    return ACandidates.first();
}

// Gives a room to each lane of the clusters solved as they stand and records the moves in
// ASubstitution, without touching the base. ASolution is left sorted, and the relations for which
// no room was found are returned.
TypeListeCardinal TRepartiteurSalles::Affecter(QList<TypeSolutionLot> &ASolution,
                                               std::span<const uint32_t> AParmiSalles,
                                               TSubstitutionRessources &ASubstitution) {
    struct TCle {
        uint32_t Place;
        uint32_t RcrMin;
    };
    QList<std::pair<TCle, TypeSolutionLot>> tri;
    for (const TypeSolutionLot &s : ASolution) {
        TCle c{};
        c.Place = s.PlaceMinimale(*FBase, c.RcrMin);
        tri.append({c, s});
    }
    // Clusters are served by earliest place, then by smallest relation number, so that the trace
    // and the list of failures come out in a stable order.
    std::stable_sort(tri.begin(), tri.end(), [](const auto &A, const auto &B) {
        return A.first.Place != B.first.Place ? A.first.Place < B.first.Place
                                              : A.first.RcrMin < B.first.RcrMin;
    });
    ASolution.clear();
    for (const auto &e : tri) ASolution.append(e.second);

    // The list is filled up with the group itself to reach the number of occurrences. With 5
    // occurrences and 3 rooms, two entries are the group, so up to two lanes stay on it. A solved
    // cluster thus has at least as many candidates as lanes.
    TCardinalDynArray toutes(AParmiSalles.begin(), AParmiSalles.end());
    for (int32_t k = int32_t(toutes.size()); k < FNbOccsGroupe; ++k) toutes.append(FGroupe);

    TypeListeCardinal sansSalle;
    for (const TypeSolutionLot &sol : ASolution) {
        TypeConditionLot autres = sol.Condition;
        autres.Exclure(cLotResoluIsole);
        // A cluster that depends on a reassignment or a cut is skipped: its lanes are a proposal,
        // and the caller lists it among the failures.
        if (!autres.EstVide()) continue;
        // Each cluster starts again from the full list. Relations of different clusters do not
        // overlap, so they can share a room.
        TCardinalDynArray candidates = toutes;
        const auto donner = [&](qsizetype k, uint32_t ASalle) {
            // Takes out a single entry, so a sub-group listed three times can still serve two more
            // lanes.
            candidates.removeOne(ASalle);
            const TypeListeCardinal &couloir = sol.Couloirs[k];
            if (ASalle == 0) {
                sansSalle.Append(couloir);
                Trace(QStringLiteral("Couloir %1: aucune salle possible (%2)")
                          .arg(k)
                          .arg(Joindre(couloir)));
                return;
            }
            Trace(QStringLiteral("Couloir %1: affecté salle %2 (%3)")
                      .arg(k)
                      .arg(ASalle)
                      .arg(Joindre(couloir)));
            // Only freely assignable relations are moved. The others already sit in their room and
            // are merely named in the trace.
            TypeListeCardinal sauf;
            for (uint32_t rcr : couloir)
                if (Affectabilite(rcr) == 0)
                    ASubstitution.SetSubstitution(rcr, sol.DomaineResolu, ASalle);
                else
                    sauf.Append(rcr);
            if (sauf.Count() > 0)
                Trace(QStringLiteral("   (sauf non affectables: %1)").arg(Joindre(sauf)));
        };
        // Lanes tied to a room are served first, which takes their rooms off the list. In a single
        // pass, a free lane placed earlier could be given a room that a later lane already
        // occupies.
        QList<bool> servi(sol.Couloirs.size(), false);
        for (qsizetype k = 0; k < sol.Couloirs.size(); ++k)
            if (const uint32_t fixe = SalleFixe(sol.Couloirs[k])) {
                donner(k, fixe);
                servi[k] = true;
            }
        for (qsizetype k = 0; k < sol.Couloirs.size(); ++k)
            if (!servi[k]) donner(k, MeilleureSalle(sol.Couloirs[k], candidates));
    }
    if (FLogger) Trace(ASubstitution.ToString());
    return sansSalle;
}

// The complete run: checks, candidates, solving, assignment and application to the base. Returns
// null when no relation had to be moved; AEchecs must be read in both cases, as a run can move
// some clusters and fail on others.
std::unique_ptr<TSubstitutionRessources> TRepartiteurSalles::RepartirCreerSubst(
    std::span<const uint32_t> ASallesPrioritaires, TypeVariantesTestables AVariantes,
    std::span<const uint32_t> AJusteLotsDesCours, QList<TypeSolutionLot> &AEchecs) {
    AEchecs.clear();
    // The remembered refusal is tested first, because Configurer sets FConfigure even when it
    // rejects its arguments.
    if (!FRefusConfiguration.isEmpty()) throw EArgumentException(FRefusConfiguration);
    if (!FConfigure)
        throw EArgumentException(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_NonConfigure));
    const TXiRelationSalles &rs = *FBase->XiRelationSalles;
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    // When the group belongs to a larger one, courses still placed on the parent could later claim
    // the same rooms. One normal course there that is placed and not a father is enough to refuse,
    // unless the variant allows this order. A place counts only below the number of places in the
    // cycle.
    if (const uint32_t parent = rs.GetGroupeDeSalle(FGroupe);
        parent != 0 && !AVariantes.Contient(cVarianteSousGroupeAvantGroupe)) {
        const uint32_t placesParCycle = FBase->ParametresGrille->GetPlacesParCycle();
        for (uint32_t n :
             rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle, parent, FDomaine)) {
            const uint32_t cours = rcrs.GetExistant(n).NumeroCours;
            const TypeCours &c = FBase->XiCours->GetExistant(cours);
            if (c.StatutCours == EnseignementNormal && c.Parente != CoursPere &&
                FBase->XiCours->GetPlace(cours) < placesParCycle)
                throw EArgumentException(
                    ChargerChaineRessourceTraduite(RepartiteurSalles_RS_SousGroupeAvantGroupe));
        }
    }
    // Replaced at each run and kept afterwards; an empty set means that all clusters are taken.
    FLotsDesCours.Clear();
    FLotsDesCours.Add(AJusteLotsDesCours);

    TCardinalDynArray candidates;
    // Priority rooms lead the list in the order given, once each, provided they belong directly to
    // this group; others are silently left out.
    for (uint32_t s : ASallesPrioritaires)
        if (rs.GetGroupeDeSalle(s) == FGroupe && !candidates.contains(s)) candidates.append(s);
    for (uint32_t s : rs.SallesDuGroupe(FGroupe, MembresSallesSimples | MembresGroupes)) {
        if (candidates.contains(s)) continue;
        // A member not already in the list is entered once per occurrence, so a sub-group with 3
        // occurrences can receive up to 3 lanes of one cluster.
        for (int32_t k = 0; k < OccurrencesDeSalle(s); ++k) candidates.append(s);
    }

    QList<TypeSolutionLot> solutions = ResoudreEnLots(RepererRcrs(), AVariantes);
    auto subst = std::make_unique<TSubstitutionRessources>(FBase, FDomaine);
    const TypeListeCardinal sansSalle = Affecter(solutions, candidates, *subst);
    // These relations had a lane but got no room. They are gathered into one artificial solution
    // with its own condition, which sets them apart from clusters that could not be packed.
    if (sansSalle.Count() > 0) {
        TypeSolutionLot e;
        e.Couloirs.append(sansSalle);
        e.Condition = {cLotNonResoluEtrange};
        e.DomaineResolu = FDomaine;
        AEchecs.append(e);
    }
    for (const TypeSolutionLot &s : solutions) {
        TypeConditionLot autres = s.Condition;
        // Uses the same test as Affecter, so each cluster skipped there is reported here, even if
        // it could be solved by a reassignment or a cut.
        autres.Exclure(cLotResoluIsole);
        if (!autres.EstVide()) AEchecs.append(s);
    }
    // Leaves before the service is called, so the base is untouched when there is nothing to
    // replace.
    if (subst->Nombre() == 0) return nullptr;
    const QString nom = FBase->XiSalle->GetExistant(FGroupe).Nom;
    WithWait(Format(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_Remplacement), nom), [&] {
        AccesServiceCours(*FBase)->AppliquerSubstitutionRessources(FDateEffet, *subst, true);
    });
    return subst;
}

bool TRepartiteurSalles::Repartir(std::span<const uint32_t> ASallesPrioritaires,
                                  TypeVariantesTestables AVariantes,
                                  std::span<const uint32_t> AJusteLotsDesCours,
                                  QList<TypeSolutionLot> &AEchecs) {
    // True means that at least one relation was moved, not that all clusters were solved; AEchecs
    // tells the rest.
    return RepartirCreerSubst(ASallesPrioritaires, AVariantes, AJusteLotsDesCours, AEchecs) !=
           nullptr;
}

// --- reassignment search ---

namespace {

// C(n, k), saturated rather than wrapped.
int64_t NombreCombinaisons(int64_t AN, int64_t AK) {
    if (AK < 0 || AK > AN) return 0;
    // C(n, k) equals C(n, n - k), so the shorter product is taken. For C(5, 3), AK becomes 2 and r
    // goes 1, 4, 10.
    AK = std::min(AK, AN - AK);
    int64_t r = 1;
    for (int64_t i = 1; i <= AK; ++i) {
        // Tested before the multiplication. The saturated value exceeds any int32 limit, so the
        // callers read it as too many. The division after it is exact, because r is itself a
        // binomial coefficient at each step.
        if (r > INT64_MAX / (AN - AK + i)) return INT64_MAX;
        r = r * (AN - AK + i) / i;
    }
    return r;
}

// Every subset of AK positions among AN, in lexicographic order, until AProc answers false.
void EnumererCombinaisons(int32_t AN, int32_t AK,
                          const std::function<bool(const QList<int32_t> &)> &AProc) {
    if (AK <= 0 || AK > AN) return;
    QList<int32_t> c(AK);
    // The first subset is 0, 1, ..., AK - 1.
    for (int32_t i = 0; i < AK; ++i) c[i] = i;
    for (;;) {
        if (!AProc(c)) return;
        // Finds the rightmost position that can still grow, raises it and resets those after it to
        // the smallest values allowed. Among 4 positions taken 2 at a time, {0, 3} cannot grow on
        // the right, so it becomes {1, 2}; the enumeration ends after {2, 3}.
        int32_t i = AK - 1;
        while (i >= 0 && c[i] == AN - AK + i) --i;
        if (i < 0) return;
        ++c[i];
        for (int32_t j = i + 1; j < AK; ++j) c[j] = c[j - 1] + 1;
    }
}

} // namespace

TAV_RESSOURCE(RepartiteurSalles, RS_HorsGroupe,
              "tentative de réaffecter salle ne faisant pas partie du groupe !")
TAV_RESSOURCE(RepartiteurSalles, RS_ReaffAnticipee,
              "Solution réaffectable anticipée, on court-circuite les autres solutions possibles")
TAV_RESSOURCE(RepartiteurSalles, RS_InterruptionExterne, "Interruption externe")

EReaffAnticipee::EReaffAnticipee(const TypeListeCardinal &AReaff)
    : EAbort(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_ReaffAnticipee)),
      ReaffAnticipee(AReaff) {}

QList<TypeRcr> TRepartiteurSalles::RcrsDuLot(std::span<const uint32_t> ARcrsLot) const {
    const TXiRelationSalles &rs = *FBase->XiRelationSalles;
    QList<TypeRcr> r;
    for (uint32_t n : ARcrsLot) {
        const uint32_t salle = FBase->XiRelationCoursRessource->GetExistant(n).NumeroRessource;
        // A relation on a room outside the group is refused, since its room would have no meaning
        // as a member in the packing.
        if (salle != FGroupe && !rs.SalleEstDansGroupe(salle, FGroupe))
            throw EArgumentException(
                ChargerChaineRessourceTraduite(RepartiteurSalles_RS_HorsGroupe));
        r.append(TypeRcr::Create(*FBase, n, FGroupe, FDomaine));
    }
    return r;
}

TypeListeCardinal TRepartiteurSalles::RcrsDuMembre(const QList<TypeRcr> &ALot,
                                                   uint32_t AMembre) const {
    TypeListeCardinal r;
    for (const TypeRcr &rcr : ALot) {
        const uint32_t salle =
            FBase->XiRelationCoursRessource->GetExistant(rcr.Num).NumeroRessource;
        // Relations on a room whose direct group is the member count too, so that freeing a
        // sub-group also frees what sits in its rooms.
        if (salle == AMembre || FBase->XiRelationSalles->GetGroupeDeSalle(salle) == AMembre)
            r.Append(rcr.Num);
    }
    return r;
}

bool TRepartiteurSalles::EssaiReaffectation(const QList<TypeRcr> &ALot,
                                            const TypeListeCardinal &AReaffectables,
                                            int32_t ATaille) {
    // The whole list is taken as one cluster, without the overlap search of ResoudreEnLots.
    QList<int32_t> positions;
    for (int32_t i = 0; i < int32_t(ALot.size()); ++i) positions.append(i);
    QList<uint32_t> reaff;
    for (uint32_t n : AReaffectables) reaff.append(n);
    // Exploration is allowed only for choices of one element. Larger sizes have many more
    // combinations to try, so a limit of -1 gives each a single pass.
    const QList<TypeListeInteger> couloirs =
        ResoudreLot(positions, ALot, reaff, ATaille <= 1 ? FLimiteBackTrack : -1, true);
    // ResoudreLot returns normally when interrupted, so the result may be incomplete. Throwing
    // here keeps it from being taken for a real failure of this combination.
    if (EstInterrompu())
        throw EAbort(ChargerChaineRessourceTraduite(RepartiteurSalles_RS_InterruptionExterne));
    if (FProgress) FProgress->Progresser(1, 0);
    if (!couloirs.isEmpty() && FLogger) {
        TypeSolutionLot s;
        for (const TypeListeInteger &c : couloirs) {
            TypeListeCardinal l;
            for (int32_t p : c) l.Append(ALot[p].Num);
            s.Couloirs.append(l);
        }
        Trace(QStringLiteral("succès ! solution trouvée :"));
        Trace(StrSolution(s, true));
    }
    return !couloirs.isEmpty();
}

// Looks for the smallest sets of members to free so that the cluster fits. All the sets of the
// first size that works are returned; an empty list means that none was found within the limit.
QList<TypeListeCardinal>
TRepartiteurSalles::ChercherSallesReaffectables(std::span<const uint32_t> ARcrsLot,
                                                int32_t ANbMaxCombinaisons,
                                                std::span<const uint32_t> AParmiSalles) {
    const QList<TypeRcr> lot = RcrsDuLot(ARcrsLot);
    const TCardinalDynArray membres =
        AParmiSalles.empty() ? FBase->XiRelationSalles->SallesDuGroupe(
                                   FGroupe, MembresSallesSimples | MembresGroupes)
                             : TCardinalDynArray(AParmiSalles.begin(), AParmiSalles.end());
    const int32_t n = int32_t(membres.size());
    if (FProgress) FProgress->InitialiserProgression(0);
    QList<TypeListeCardinal> r;
    try {
        for (int32_t k = 1; k <= n; ++k) {
            // Announces the attempts of this size, capped to what the progress counter can hold;
            // EssaiReaffectation then counts them one by one.
            if (FProgress)
                FProgress->Progresser(
                    0, int32_t(std::min<int64_t>(NombreCombinaisons(n, k), INT32_MAX)));
            EnumererCombinaisons(n, k, [&](const QList<int32_t> &AChoix) {
                TypeListeCardinal choisis, reaff;
                for (int32_t i : AChoix) {
                    choisis.Append(membres[i]);
                    reaff.Append(RcrsDuMembre(lot, membres[i]));
                }
                Trace(QStringLiteral("===> essai réaffectation salles (%1)").arg(Joindre(choisis)));
                if (EssaiReaffectation(lot, reaff, k)) r.append(choisis);
                Trace(QStringLiteral("<=== fin réaffectation salles (%1)").arg(Joindre(choisis)));
                // Goes on after a success, because all the sets of this size are wanted.
                return true;
            });
            // Single members are tried whatever the limit, which applies to each larger size
            // before it starts. With 10 members and a limit of 100, the 45 pairs are tried but not
            // the 120 triples.
            if (!r.isEmpty() || k + 1 > n || NombreCombinaisons(n, k + 1) > ANbMaxCombinaisons)
                break;
        }
    } catch (const EAbort &) {
        Trace(QStringLiteral("*** interruption recherche salles réaffectables !"));
        // The interruption goes on to the caller, unlike in ChercherRcrsReaffectables, which turns
        // it into an empty result.
        throw;
    }
    return r;
}

// Refines the choice member by member. At each level the relations of the later members are all
// taken as free, and the smallest choices among the current member's relations are sought; each
// one that works is then fixed while the next member is refined.
void TRepartiteurSalles::RcrsReaffectablesDepuis(const QList<TypeRcr> &ALot, int32_t ANbMax,
                                                 const TypeListeCardinal &AMembres, int32_t AIndice,
                                                 const TypeListeCardinal &ADejaChoisies,
                                                 bool AArret, TypeRcrsReaffectables &AResultat) {
    // All members are settled, so the choice is complete. The cap is tested before adding: exactly
    // cMaxEntreesRcrsReaffectables entries are not flagged as truncated, one more is. An empty
    // list of members leads straight here with an empty choice.
    if (AIndice >= AMembres.Count()) {
        if (AResultat.Entrees.size() >= cMaxEntreesRcrsReaffectables)
            AResultat.Tronquee = true;
        else
            AResultat.Entrees.append(ADejaChoisies);
        return;
    }
    // Holds what is free in every attempt of this level: the choices already made and all the
    // relations of the members still to come.
    TypeListeCardinal toujours = ADejaChoisies;
    for (int32_t i = AIndice + 1; i < AMembres.Count(); ++i)
        toujours.Append(RcrsDuMembre(ALot, AMembres[i]));
    const TypeListeCardinal candidats = RcrsDuMembre(ALot, AMembres[AIndice]);
    // Each member needs at least one relation in the cluster: with none, no attempt is made and
    // this branch adds no entry.
    const int32_t n = candidats.Count();
    QList<TypeListeCardinal> marchent;
    for (int32_t k = 1; k <= n; ++k) {
        if (FProgress)
            FProgress->InitialiserProgression(
                int32_t(std::min<int64_t>(NombreCombinaisons(n, k), INT32_MAX)));
        EnumererCombinaisons(n, k, [&](const QList<int32_t> &AChoix) {
            // Two lists grow together: reaff is what the attempt frees, liste is what has really
            // been chosen so far and is handed to the next level.
            TypeListeCardinal reaff = toujours, liste = ADejaChoisies;
            for (int32_t i : AChoix) {
                reaff.Append(candidats[i]);
                liste.Append(candidats[i]);
            }
            Trace(QStringLiteral("===> essai réaffectation rcrs"));
            const bool ok = EssaiReaffectation(ALot, reaff, k);
            Trace(QStringLiteral("<=== fin réaffectation rcrs"));
            if (ok) {
                marchent.append(liste);
                // The shortcut needs toujours to be empty. Otherwise the success might owe
                // something to relations assumed free, and the list would not stand on its own.
                if (AArret && toujours.Count() == 0) throw EReaffAnticipee(liste);
            }
            return true;
        });
        // Same rule as for rooms: keep to the first size that works, and do not start a size with
        // more combinations than the limit.
        if (!marchent.isEmpty() || k + 1 > n || NombreCombinaisons(n, k + 1) > ANbMax) break;
    }
    for (const TypeListeCardinal &l : marchent) {
        RcrsReaffectablesDepuis(ALot, ANbMax, AMembres, AIndice + 1, l, AArret, AResultat);
        // Once the result is full, the remaining branches could add nothing, so the whole
        // recursion unwinds.
        if (AResultat.Tronquee) return;
    }
}

TypeRcrsReaffectables TRepartiteurSalles::ChercherRcrsReaffectables(
    std::span<const uint32_t> ARcrsLot, int32_t ANbMaxCombinaisons,
    const TypeListeCardinal &ASallesRestantes, bool AArretPremiereSolution) {
    // Checked outside the try block, so a relation foreign to the group is reported as an error
    // and not mistaken for an interruption.
    const QList<TypeRcr> lot = RcrsDuLot(ARcrsLot);
    TypeRcrsReaffectables r;
    try {
        RcrsReaffectablesDepuis(lot, ANbMaxCombinaisons, ASallesRestantes, 0, {},
                                AArretPremiereSolution, r);
    } catch (const EReaffAnticipee &e) {
        // Entries gathered so far are dropped in favour of the single solution carried by the
        // exception. This handler must stay ahead of the one for EAbort, from which
        // EReaffAnticipee derives, or the shortcut would pass for an interruption.
        r = TypeRcrsReaffectables{};
        r.Entrees.append(e.ReaffAnticipee);
    } catch (const EAbort &) {
        Trace(QStringLiteral("*** interruption recherche rcrs réaffectables !"));
        // Partial results are discarded, so after an interruption the caller sees the same as when
        // nothing was found.
        return {};
    }
    return r;
}
