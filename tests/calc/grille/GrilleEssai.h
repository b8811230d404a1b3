/*
 * Wires the real grid layers to scripted parts, so that a test sets public fields, triggers the
 * layers and reads back plain results. TAffichage creates the shared dimension and its
 * TImplCommune, and AjouterGrille then adds grids, each paired with a TImplGrille. The overrides
 * of these parts answer from their fields at the moment they are called, so a field must be set
 * before the operation that reads it. Notifications end up as text in TAbonne, and teardown has to
 * leave the diagnostic before the grids are released.
 */
#pragma once

// A small display for the grid layers' tests: a shared dimension of ten rows with both
// layers, grid models of one plage whose courses a list declares, a diagnostic that may
// propose a best place, and a subscriber that writes down what it is told.

#include "calc/grille/InfoGrilleDiag.h"

#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace grille_essai {

using namespace Qt::StringLiterals;

class TCommune : public TInfoCommuneDim {
public:
    explicit TCommune(int32_t ANbHoraires = 10) { SetNbHoraires(ANbHoraires); }
    TypeInfoHoraire GetInfoHoraire(TypeHoraire, TypeHoraire) override { return {}; }
};

// The overrides read public fields, so CreerInfoCours or a test can still change the answers after
// construction.
class TCours : public TInfoCours {
public:
    using TInfoCours::TInfoCours;
    uint32_t NumeroRefPere() override { return Pere; }
    bool EstSelectionAux() override { return Aux; }
    bool EstRefValide() override { return Valide; }
    uint32_t Pere = 0;
    bool Aux = false;
    bool Valide = true;
};

// Bands come first, and couloirs and plage last so that they can be omitted, which is not the
// order Create takes. Pos({1, 2}, 3, 2) covers bands 1 and 2 from start 3 for a duration of 2, in
// plage 0.
inline TypePosition Pos(std::initializer_list<int32_t> ATranches, TypeHoraire ADebut,
                        TypeHoraire ADuree, TypeCouloirs ACouloirs = TypeCouloirs{0},
                        TypePlage APlage = 0) {
    return TypePosition::Create(TypeEnsembleInteger(ATranches), ACouloirs, APlage, ADebut, ADuree);
}

// A course of genre 7 that a grid declares.
inline TypeRefEtPosition Declare(uint32_t ANumero, TypePosition APosition) {
    return TypeRefEtPosition::Create(7, ANumero, APosition);
}

class TDiagnostic : public TDiagnosticGrille {
public:
    // The proposal and the callback are copied, so changing the fields of TImplCommune afterwards
    // does not affect a diagnostic that already exists.
    TDiagnostic(const TPtr<IInfoGrilleDiag> &AContexte, const TypePosition &AMeilleure,
                std::function<bool(const TypePosition &)> AValiderRetaillage)
        : TDiagnosticGrille(AContexte), FMeilleure(AMeilleure),
          FValiderRetaillage(std::move(AValiderRetaillage)) {}
    bool ValiderRetaillage(const TypePosition &APosition, TInfoCours *,
                           const TypeListeInteger &) override {
        // An empty callback accepts each resize; it is tested first because calling an empty
        // std::function throws.
        return !FValiderRetaillage || FValiderRetaillage(APosition);
    }
    void Diagnostiquer(TInfoCours *, const TypePosition &, const TypeListeInteger &) override {
        ++NbDiagnostics;
    }
    TypePosition DiagnostiquerMarqueur(TMarqueur &AMarqueur) override {
        // The base still processes the marker, but the position it returns is dropped in favour of
        // the scripted one.
        TDiagnosticGrille::DiagnostiquerMarqueur(AMarqueur);
        return FMeilleure;
    }
    int32_t NbDiagnostics = 0;

private:
    TypePosition FMeilleure;
    std::function<bool(const TypePosition &)> FValiderRetaillage;
};

class TImplCommune : public TInfoCommune_ImplDiag {
public:
    using TInfoCommune_ImplDiag::TInfoCommune_ImplDiag;
    TDiagnosticGrille *InstancierDiagnosticGrille(const TPtr<IInfoGrilleDiag> &AGrille) override {
        if (!AvecDiagnostic) return nullptr;
        return new TDiagnostic(AGrille, Meilleure, ValiderRetaillage);
    }
    // One duration serves whatever course is asked for, so a test changes Duree to change them
    // all.
    TypeHoraire GetDuree(TypeGenreRef, uint32_t) override { return Duree; }
    bool TerminerNotificationDiagnostic(TypeEnDiagnostic AEtat) override {
        // Both conditions are needed: with RetaillageAccepte set, cEnDiagInchange gives true and
        // another state still gives false.
        return AEtat == cEnDiagInchange && RetaillageAccepte;
    }
    TInfoCours *NonPlace() const { return FCoursNonPlace; }

    bool AvecDiagnostic = true;
    bool RetaillageAccepte = false;
    TypePosition Meilleure;
    std::function<bool(const TypePosition &)> ValiderRetaillage;
    TypeHoraire Duree = 2;
};

class TImplGrille : public TInfoGrille_ImplDiag {
public:
    using TInfoGrille_ImplDiag::TInfoGrille_ImplDiag;
    QList<TypeRefEtPosition> DeclarerCoursConcernant(TInfoCours *ACoursEnDiag) override {
        // Thrown before the list is built, so a test can see how the layers cope when the
        // declaration itself fails.
        if (Lever) throw Exception(QStringLiteral("source perdue"));
        // Works on a copy: appending to Cours itself would add the moved course again at each
        // call.
        QList<TypeRefEtPosition> r = Cours;
        // The moved course is declared at its current Position, in addition to any entry Cours
        // already has for the same number.
        if (ACoursEnDiag && DeclarerDeplace)
            r.append(TypeRefEtPosition::Create(ACoursEnDiag->GenreRef, ACoursEnDiag->NumeroRef,
                                               ACoursEnDiag->Position));
        return r;
    }
    TInfoCours *CreerInfoCours(TypeGenreRef AGenre, uint32_t ANumero,
                               const TypePosition &APosition) override {
        TCours *c = new TCours(AGenre, ANumero, APosition);
        // find leaves Peres untouched for an unknown number, and the course then keeps its default
        // Pere of 0.
        if (auto it = Peres.find(ANumero); it != Peres.end()) c->Pere = it->second;
        c->Aux = Aux.Contains(ANumero);
        return c;
    }
    bool ConcerneePar(TypeGenreRef, uint32_t ANumero) override {
        return Concernes.Contains(ANumero);
    }

    QList<TypeRefEtPosition> Cours;
    std::map<uint32_t, uint32_t> Peres;
    TypeEnsembleCardinal Concernes;
    TypeEnsembleCardinal Aux;
    bool Lever = false;
    bool DeclarerDeplace = false;
};

// Both interfaces write to the same list, so Recus keeps the order in which block and diagnostic
// messages arrive. Enumerations are written as their integer values, so renumbering one changes
// the expected strings: a mark of value 1 on three blocks reads "marquage 1 x3".
class TAbonne : public TObjetInterfacable,
                public IAbonneGrilleBloc,
                public IAbonneDiagnosticGrille {
    TAV_INTERFACES(TAbonne, TObjetInterfacable, IAbonneGrilleBloc, IAbonneDiagnosticGrille)
public:
    explicit TAbonne(bool ARepondre = true) : TObjetInterfacable(true), FRepondre(ARepondre) {}
    void SurVueOnglets(bool AOnOff) override { Recus.append(u"onglets %1"_s.arg(int(AOnOff))); }
    void SurEviterRect(QRect &) override { Recus.append(u"rect"_s); }
    void SurMarquage(const TPtr<IInfoGrilleBloc> &, std::span<TInfoBloc *const> ABlocs,
                     TypeMarqueBloc AMarque, bool) override {
        Recus.append(u"marquage %1 x%2"_s.arg(int(AMarque)).arg(ABlocs.size()));
    }
    void SurDeselectionComplete(const TPtr<IInfoGrilleBloc> &, std::span<TInfoBloc *const> ABlocs,
                                TypeNotifDeselection AMode) override {
        Recus.append(u"deselection %1 x%2"_s.arg(int(AMode)).arg(ABlocs.size()));
    }
    void SurRecalculBlocs() override { Recus.append(u"recalcul"_s); }
    bool SurDiagnostic(const TPtr<IInfoGrilleDiag> &, TypeEnDiagnostic AEtat) override {
        Recus.append(u"diagnostic %1"_s.arg(int(AEtat)));
        // The answer is fixed at construction and is the same for each state; the state is
        // recorded beforehand either way.
        return FRepondre;
    }
    void SurCreationCoursTmp(uint32_t ANumero, TypePlacabiliteInfoCours ARaison) override {
        Recus.append(u"tmp %1 %2"_s.arg(ANumero).arg(int(ARaison)));
    }
    void SurApresPlacement(uint32_t ANumero) override { Recus.append(u"place %1"_s.arg(ANumero)); }

    QStringList Recus;

private:
    bool FRepondre;
};

// A display: one shared dimension with both layers and its grids.
struct TAffichage {
    TPtr<TCommune> Commune;
    // A plain pointer that keeps nothing alive; the destructor body uses it while Commune still
    // exists.
    TImplCommune *Partie;
    std::vector<TPtr<TInfoGrilleDim>> Grilles;
    std::vector<TImplGrille *> Parties;

    explicit TAffichage(int32_t ANbHoraires = 10) : Commune(Creer<TCommune>(ANbHoraires)) {
        Partie = Creer<TImplCommune>(Commune.get()).get();
    }
    ~TAffichage() {
        // The diagnostic holds its grid: leave the mode before the display goes.
        Partie->DetruireMarqueursDiagnostic();
        // The plain pointers go first, so that Parties never refers to a grid already released.
        // Commune, declared first, is destroyed after both vectors.
        Parties.clear();
        Grilles.clear();
    }

    TImplGrille &AjouterGrille(std::vector<int32_t> ATranches = {1, 2},
                               std::vector<TypeCouloir> ACouloirs = {0, 1, 2},
                               TypeHoraire ADebut = 0, int32_t ANbHoraires = 10,
                               std::vector<TypePlage> APlages = {0}) {
        TPtr<TInfoGrilleDim> g = Creer<TInfoGrilleDim>(
            TPtr<IInfoCommuneDim>(static_cast<IInfoCommuneDim *>(Commune.get())));
        // SetDimensions takes plages first and bands fourth, unlike the parameters above, where
        // the values tests vary most easily come first.
        g->SetDimensions(APlages, ADebut, ANbHoraires, ATranches, ACouloirs);
        TImplGrille *p = Creer<TImplGrille>(g.get()).get();
        // Both vectors grow together, so one index names the same grid in Grilles, Parties, Bloc
        // and Diag.
        Grilles.push_back(g);
        Parties.push_back(p);
        // The reference is to the part itself, not to a vector element, so it stays usable when
        // more grids are added.
        return *p;
    }
    TPtr<IInfoGrilleBloc> Bloc(size_t AGrille = 0) {
        // at() throws if the index names no grid, for instance when AjouterGrille has not been
        // called yet.
        return Interroger<IInfoGrilleBloc>(Grilles.at(AGrille));
    }
    TPtr<IInfoGrilleDiag> Diag(size_t AGrille = 0) {
        return Interroger<IInfoGrilleDiag>(Grilles.at(AGrille));
    }
    TPtr<IInfoCommuneBloc> CommuneBloc() {
        return Interroger<IInfoCommuneBloc>(TPtr<IInfoCommuneDim>(Commune.get()));
    }
    TPtr<TAbonne> Abonner(bool ARepondre = true) {
        TPtr<TAbonne> a = Creer<TAbonne>(ARepondre);
        const std::array<TPtr<IInterface>, 1> abonnes{TPtr<IInterface>(a->CommeInterface())};
        Commune->Abonner(abonnes);
        return a;
    }
    // The grid's block of course ANumero in band ATranche, or nil.
    TInfoBloc *BlocDe(uint32_t ANumero, int32_t ATranche, size_t AGrille = 0) {
        // The band is compared as well because a course may span several. The genre is not, so the
        // first block with this number in the band wins.
        for (TInfoBloc *b : Bloc(AGrille)->GetBlocs())
            if (b->FInfoCours->NumeroRef == ANumero && b->FTranche == ATranche) return b;
        return nullptr;
    }
};

} // namespace grille_essai
