/*
 * Checks how a constraint set takes in, applies, looks up, releases, traces and profiles its
 * constraints. Two small test constraints make the effects visible: the direct one logs its number
 * and forbids the place of that number, the indirect one draws on a counter for each related
 * course. The set owns what it keeps, so the raw pointers held by a test only observe, and
 * counters of destroyed constraints show when ownership ends. Results are read from the places
 * table V, which is initialised before constraints are applied to it, and from global trace output
 * redirected into a string for a limited scope.
 */
#include "calc/noyau/JeuDeContraintes.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/EcoleCalculEssai.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

// At global scope: the traces show the class names.
class TContrainteDirecteEssai : public TContrainteDirecte {
public:
    // AJournal and ADetruites may be null and are borrowed. The destructor writes to the counter,
    // so the counter must outlive the constraint.
    TContrainteDirecteEssai(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                            std::vector<int> *AJournal, int ANumero, int *ADetruites = nullptr,
                            TContrainte *AMere = nullptr)
        : TContrainteDirecte(ABase, ADiagnostics, AMere), FJournal(AJournal), FNumero(ANumero),
          FDetruites(ADetruites) {}
    ~TContrainteDirecteEssai() override {
        if (FDetruites) ++*FDetruites;
    }
    // The number is both the journal entry and the place forbidden, so a test can tell from either
    // one which constraint ran. It must therefore be a place of the grid, 0 to 9.
    void AppliquerDirecte(TValeursPlaces &AValeurs, TypeDomaine ADomaine) override {
        if (FJournal) FJournal->push_back(FNumero);
        AValeurs.InterdirePlace(ADomaine, FNumero, DiagOccupe, DiagnoPourCours);
    }

private:
    std::vector<int> *FJournal;
    int FNumero;
    int *FDetruites;
};

// Two counters; each related course takes 1 at place 0, which has 1 allowed.
class TContrainteIndirecteEssai : public TContrainteIndirecte {
public:
    TContrainteIndirecteEssai(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics)
        : TContrainteIndirecte(ABase, ADiagnostics) {
        // Asking for two counters is what makes number 1 exist and number 2 come back null in the
        // resource test.
        DimensionnerValeursIntermediaires(2);
    }
    void AppliquerSurCousins(const TCardinalDynArray &ACousins, TValeursPlaces &,
                             TypeDomaine ADomaine) override {
        // The counter is reset once per call and not per related course, so that the withdrawals
        // add up: two courses ask for 2 where 1 is allowed, and place 0 becomes impossible.
        PremieresValeursIntermediaires()->InitialiserValeurs(1, ADomaine);
        for (uint32_t cousin : ACousins) {
            // Must be set before StrPourTrace, which appends it to the class name; while it is
            // empty, the trace string ends with a blank.
            FStrCousinATracer = QString::number(cousin);
            Vus.push_back(StrPourTrace());
            PremieresValeursIntermediaires()->DecrementerVal(ADomaine, 0, 0, 1, nullptr, 1, nullptr,
                                                             DiagVoeuCours, DiagnoPourCours, false);
        }
    }
    QStringList Vus;
};

namespace {

TypeDomaine DomJ(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }

// The three sizes must agree: 5 places a day over 2 days make 10 places a cycle.
TypeInfoGrilleCalcul GrilleJeu() {
    TypeInfoGrilleCalcul g;
    g.PlacesParJour = 5;
    g.JoursOuvresParCycle = 2;
    g.PlacesParCycle = 10;
    return g;
}

// Takes ownership of the raw pointers. They are added one by one because a unique_ptr cannot be
// copied out of an initializer list; a null pointer gives an empty entry.
template <class... C> std::vector<std::unique_ptr<TContrainte>> Liste(C *...AContraintes) {
    std::vector<std::unique_ptr<TContrainte>> r;
    (r.emplace_back(AContraintes), ...);
    return r;
}

struct JeuEssai : TEcoleCalculEssai {
    std::unique_ptr<TJeuDeContraintes> Jeu;
    TValeursPlaces V{GrilleJeu()};

    // Replaces the previous set, which destroys the constraints it still held. The context is new
    // as well, so settings on it have to be made after this call.
    void Creer(const TypeDiagnostics &AAEliminer) {
        Jeu = std::make_unique<TJeuDeContraintes>(
            *Base, std::make_unique<TContexteContraintes>(GrilleJeu()), AAEliminer);
    }
};

// Captures the trace lines of some kinds while it lives.
struct TCaptureTraces {
    QString Texte;
    // Read before the constructor body turns the traces on, so the destructor can put the earlier
    // state back.
    bool Actif = OptionsLibrairies.trace.actif;
    explicit TCaptureTraces(TypeTracesCalculateur AKinds) {
        OptionsLibrairies.trace.actif = true;
        // The stream writes into Texte through its address, so a capture must stay where it was
        // built.
        TracesCalculateur()->SetStream(std::make_unique<QTextStream>(&Texte));
        TracesCalculateur()->SetTracesActives(AKinds);
    }
    ~TCaptureTraces() {
        // The stream is dropped first because it points to Texte, which dies with this object
        // while the global traces live on.
        TracesCalculateur()->SetStream(nullptr);
        TracesCalculateur()->SetTracesActives(0);
        OptionsLibrairies.trace.actif = Actif;
    }
    // Empty parts are skipped so that a final line break does not produce an empty last line.
    QStringList Lignes() const { return Texte.split(u'\n', Qt::SkipEmptyParts); }
};

} // namespace

// Which constraints a set keeps and which apply; a constraint outside a set never does.
TEST_F(JeuEssai, AjouterEtApplicable) {
    struct Cas {
        const char *nom;
        // In order: what the constraint declares, what the set is created to eliminate, and what
        // the context switches off.
        TypeDiagnostics declares, aEliminer, inactifs;
        bool garde, applicable;
    };
    const TypeDiagnostics tous{DiagChoixSemaineCours, DiagVoeuCours};
    // A constraint is refused when it declares diagnostics and all of them are eliminated: one
    // declared out of two eliminated is refused, two declared with one eliminated is kept.
    // Switching off works alike when applying, so one diagnostic still active is enough. Declaring
    // nothing escapes both rules.
    const Cas cas[] = {
        {"sans diagnostic, tout inactif", {}, tous, tous, true, true},
        {"tous éliminés", {DiagChoixSemaineCours}, tous, {}, false, false},
        {"un seul éliminé", tous, {DiagChoixSemaineCours}, {}, true, true},
        {"tous inactifs", tous, {}, tous, true, false},
        {"un inactif", tous, {}, {DiagVoeuCours}, true, true},
        {"occupé jamais inactif", {DiagOccupe}, {}, {DiagOccupe}, true, true},
    };
    for (const Cas &c : cas) {
        Creer(c.aEliminer);
        Jeu->Contexte()->SetDiagnosticsInactifs(c.inactifs);
        int detruites = 0;
        auto *k = new TContrainteDirecteEssai(*Base, c.declares, nullptr, 1, &detruites);
        EXPECT_FALSE(k->Applicable(DomJ({1}))) << c.nom;
        // The null entry must be skipped: the list size expected below counts k alone, or nothing
        // when k is refused.
        Jeu->AjouterContraintes(ncContrainteDeCours, Liste(k, static_cast<TContrainte *>(nullptr)));
        EXPECT_EQ(Jeu->Contraintes(ncContrainteDeCours).size(), c.garde ? 1u : 0u) << c.nom;
        EXPECT_EQ(detruites, c.garde ? 0 : 1) << c.nom;
        // A refused constraint has already been destroyed by the set, so k must not be used past
        // this point.
        if (!c.garde) continue;
        EXPECT_EQ(k->Contexte(), Jeu->Contexte());
        EXPECT_EQ(k->Applicable(DomJ({1})), c.applicable) << c.nom;
        // Applied only when applicable.
        V.Initialiser(nullptr, nullptr, nullptr, DomJ({1}), false);
        Jeu->AppliquerDirectes(ncContrainteDeCours, V, DomJ({1}));
        EXPECT_EQ(V.Possible(1u, 1), !c.applicable) << c.nom;
        // Destroying the set destroys the constraint it kept, exactly once.
        Jeu.reset();
        EXPECT_EQ(detruites, 1) << c.nom;
    }
}

// Freeing a constraint takes it out of its list and frees nothing else; taking one out
// hands it back.
TEST_F(JeuEssai, SupprimerEtGetContrainte) {
    Creer({});
    int detruites = 0;
    auto *a = new TContrainteDirecteEssai(*Base, {}, nullptr, 1, &detruites);
    auto *b = new TContrainteDirecteEssai(*Base, {}, nullptr, 2, &detruites);
    auto *i = new TContrainteIndirecteEssai(*Base, {});
    Jeu->AjouterContraintes(ncContrainteDeRessource, Liste(a, b));
    Jeu->AjouterContraintes(ncContrainteDeCousin, Liste(i));
    EXPECT_EQ(Jeu->GetContrainte<TContrainteDirecteEssai>(), a);
    // The lookup also matches derived classes. For TContrainte all three would do, and the first
    // one added, a, is returned.
    EXPECT_EQ(Jeu->GetContrainte<TContrainteIndirecte>(), i);
    EXPECT_EQ(Jeu->GetContrainte<TContrainte>(), a);
    // The list holds a in a unique_ptr, so the destructor has to make that entry let go of it;
    // otherwise a would be destroyed a second time.
    delete a;
    EXPECT_EQ(detruites, 1);
    ASSERT_EQ(Jeu->Contraintes(ncContrainteDeRessource).size(), 1u);
    EXPECT_EQ(Jeu->Contraintes(ncContrainteDeRessource)[0].get(), b);
    EXPECT_EQ(Jeu->GetContrainte<TContrainteDirecteEssai>(), b);
    // Ownership passes to the caller: the counter stays at 1 until rendue is reset, and b no
    // longer knows a set.
    std::unique_ptr<TContrainte> rendue = Jeu->SupprimerContrainte(b);
    EXPECT_EQ(rendue.get(), b);
    EXPECT_EQ(b->Jeu(), nullptr);
    EXPECT_EQ(Jeu->GetContrainte<TContrainteDirecteEssai>(), nullptr);
    EXPECT_EQ(detruites, 1);
    rendue.reset();
    EXPECT_EQ(detruites, 2);
}

// The indent grows by one space per generation: 6 for the mother, 8 for the granddaughter.
TEST_F(JeuEssai, StrPourTrace) {
    Creer({});
    auto *mere = new TContrainteDirecteEssai(*Base, {}, nullptr, 1);
    Jeu->AjouterContraintes(ncContrainteDeCours, Liste(mere));
    // The daughters live on the stack and point to their mother. They are destroyed in reverse
    // order, before the set that owns the mother.
    TContrainteDirecteEssai fille(*Base, {}, nullptr, 2, nullptr, mere);
    TContrainteDirecteEssai petiteFille(*Base, {}, nullptr, 3, nullptr, &fille);
    EXPECT_EQ(mere->StrPourTrace(), u"      TContrainteDirecteEssai"_s);
    EXPECT_EQ(petiteFille.StrPourTrace(), u"        TContrainteDirecteEssai"_s);
    // In the set of its mother, without being held there.
    EXPECT_EQ(petiteFille.Jeu(), Jeu.get());
    EXPECT_TRUE(petiteFille.Applicable(DomJ({1})));
    EXPECT_EQ(Jeu->Contraintes(ncContrainteDeCours).size(), 1u);
    TContrainteIndirecteEssai indirecte(*Base, {});
    EXPECT_EQ(indirecte.StrPourTrace(), u"      TContrainteIndirecteEssai "_s);
}

// The resource level, then the related courses with counters bound between Initialiser and
// Finaliser; the trace lines of the kind of the constraints.
TEST_F(JeuEssai, AppliquerContraintesRessource) {
    Creer({});
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // The heading of the trace names this resource, with its number in brackets.
    Jeu->Contexte()->RessourceAEvaluer = {TypeGenreRessource::Professeur, prof};
    std::vector<int> journal;
    auto *d1 = new TContrainteDirecteEssai(*Base, {}, &journal, 3);
    auto *d2 = new TContrainteDirecteEssai(*Base, {}, &journal, 4);
    // Held at the course level, so its 9 must not show up in the journal of the resource level.
    auto *autre = new TContrainteDirecteEssai(*Base, {}, &journal, 9);
    auto *i = new TContrainteIndirecteEssai(*Base, {});
    Jeu->AjouterContraintes(ncContrainteDeRessource, Liste(d1, d2));
    Jeu->AjouterContraintes(ncContrainteDeCours, Liste(autre));
    Jeu->AjouterContraintes(ncContrainteDeCousin, Liste(i));

    V.Initialiser(Jeu->Contexte(), nullptr, nullptr, DomJ({1}), false);
    // The capture has to start before Initialiser, whose own trace line is expected first.
    TCaptureTraces traces(MasqueTrace(tcEvaluationContraintes));
    i->Initialiser(V, DomJ({1}));
    ASSERT_NE(i->ValeursIntermediairesNumero(1), nullptr);
    EXPECT_EQ(i->ValeursIntermediairesNumero(2), nullptr);
    EXPECT_EQ(i->PremieresValeursIntermediaires()->ValeursPlaces(), &V);
    // The related courses are bare numbers here: the test constraint only prints and counts them,
    // without looking them up.
    Jeu->AppliquerContraintesRessource(V, DomJ({1}), TableauCardinal({70, 71}));
    i->Finaliser(V, DomJ({1}));
    EXPECT_EQ(i->PremieresValeursIntermediaires(), nullptr);

    EXPECT_EQ(journal, (std::vector<int>{3, 4}));
    EXPECT_FALSE(V.Possible(1u, 3));
    EXPECT_FALSE(V.Possible(1u, 0)); // the second related course exhausted the counter
    EXPECT_EQ(i->Vus, (QStringList{u"      TContrainteIndirecteEssai 70"_s,
                                   u"      TContrainteIndirecteEssai 71"_s}));
    const QStringList lignes = traces.Lignes();
    // One line for Initialiser, one heading and one for each direct constraint. The strings of the
    // indirect one go to Vus and not to the trace.
    ASSERT_EQ(lignes.size(), 4) << traces.Texte.toStdString();
    EXPECT_EQ(lignes[0], u"(      TContrainteIndirecteEssai  ==> Initialiser)"_s);
    EXPECT_TRUE(lignes[1].startsWith(u"   Contraintes pour Professeur "_s))
        << lignes[1].toStdString();
    EXPECT_TRUE(lignes[1].endsWith(u" (%1)"_s.arg(prof)));
    EXPECT_EQ(lignes[2], u"      TContrainteDirecteEssai"_s);
    EXPECT_EQ(lignes[3], lignes[2]);
    EXPECT_EQ(TracesCalculateur()->Trace(tcEvaluationContraintes).EnTest(ctcTestProfesseur).Count(),
              0);
}

// Profiling is skipped for single-place evaluations; the sum line ends the profiles.
TEST_F(JeuEssai, Profils) {
    for (bool placeUnique : {false, true}) {
        Creer({});
        if (placeUnique) Jeu->Contexte()->OptionsEvaluation.Inclure(oeAvecPlaceUnique);
        auto *d = new TContrainteDirecteEssai(*Base, {}, nullptr, 1);
        Jeu->AjouterContraintes(ncContrainteDeCours, Liste(d));
        V.Initialiser(nullptr, nullptr, nullptr, DomJ({1}), false);
        // Started after d is built, because a constraint built while profiling is traced gets its
        // profile at once. That way a profile on d can only come from applying it.
        TCaptureTraces traces(MasqueTrace(tcProfilage));
        Jeu->AppliquerDirectes(ncContrainteDeCours, V, DomJ({1}));
        if (placeUnique) {
            EXPECT_EQ(d->Profil, nullptr);
        } else {
            ASSERT_NE(d->Profil, nullptr);
            EXPECT_EQ(d->Profil->Nom(), u"TContrainteDirecteEssai"_s);
            // Kept as a starting point, so the check is that one more application adds exactly one
            // pass.
            const uint32_t passages = d->Profil->Donnees()[0].FNbPassages;
            Jeu->AppliquerDirectes(ncContrainteDeCours, V, DomJ({1}));
            EXPECT_EQ(d->Profil->Donnees()[0].FNbPassages, passages + 1);
            EXPECT_TRUE(d->Profil->EstStoppe());
        }
        // The sum line is expected in both turns, even when the only constraint has no profile.
        Jeu->TracerProfils();
        EXPECT_TRUE(
            traces.Lignes().last().startsWith(u"  Somme des contraintes individuelles : "_s))
            << traces.Texte.toStdString();
        // Made at once when profiling is traced.
        TContrainteDirecteEssai nouvelle(*Base, {}, nullptr, 2);
        EXPECT_NE(nouvelle.Profil, nullptr);
    }
}
