/*
 * Checks the pieces behind the choice of a replacement teacher: remembered answers, the
 * replacement window reached through an extension, the diagnostics accepted by default, and the
 * list of candidates grouped under headings. A fake window stands in the global extension
 * dictionary for the length of one test and returns whatever its fields say. The list test is a
 * single scenario on one list, so its steps depend on each other: rows are added, headings are
 * folded and opened, a row is hidden, then boxes are ticked and cleared.
 */
#include "calc/grilles/SelectionRemplacants.h"

#include "calc/contrats/FournisseursGrilles.h"
#include "core/objets/DictionnaireExtensions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFicheEssai : public TObjetInterfacable, public IFournisseurAccesFicheRemplacant {
    TAV_INTERFACES(TFicheEssai, TObjetInterfacable, IFournisseurAccesFicheRemplacant)
public:
    TFicheEssai() : TObjetInterfacable(true) {}
    void OuvrirFicheRemplacant(uint32_t ARef, uint32_t, uint32_t, uint32_t, uint32_t AOptions,
                               bool &AGere, bool &AChoisi) override {
        // Adding the two arguments lets one field show that both arrived: reference 7 with options
        // 1 gives 8.
        Recu = ARef + AOptions;
        AGere = true;
        AChoisi = ARef == 7;
    }
    void GetRemplacantsChoisis(uint32_t, QList<uint32_t> &AProfesseurs, bool &AOuverte,
                               bool &ATrouve) override {
        AProfesseurs = Choisis;
        // The window always reports itself open, so an unsuccessful answer comes from ATrouve or
        // from an empty list.
        AOuverte = true;
        ATrouve = Trouve;
    }
    QList<uint32_t> Choisis;
    bool Trouve = true;
    uint32_t Recu = 0;
};

// Builds the heading path of a row, with depths counted from 0: {"A", "1", "p"} gives depth 2.
// Headings start unfolded, and ordinary rows are never marked as unfolded.
TypeInfosCategories Contexte(std::initializer_list<const char16_t *> ANiveaux, bool ACategorie,
                             bool AVisible) {
    TypeInfosCategories c;
    uint32_t n = 0;
    for (const char16_t *nom : ANiveaux)
        c.ContexteArborescent.SetValue(n++, QString::fromUtf16(nom));
    c.Niveau = int32_t(ANiveaux.size()) - 1;
    c.EstCategorie = ACategorie;
    c.EstVisible = AVisible;
    c.EstDeployee = ACategorie;
    return c;
}

TypeAffichageSelectionRemplacants Ligne(const QString &ANom, uint32_t ANumero, int32_t ATri,
                                        uint32_t AConventionnelle = 0) {
    TypeAffichageSelectionRemplacants l;
    l.StrRessource = ANom;
    l.NumeroRessource = ANumero;
    l.FChampTri = ATri;
    l.ValeurConventionnelle = AConventionnelle;
    return l;
}

} // namespace

TEST(SelectionRemplacants, ReponsesAnticipees) {
    TPtr<TReponseAnticipee> r = Creer<TReponseAnticipee>();
    int32_t reponse = 42;
    EXPECT_FALSE(r->GetReponse(3, reponse));
    // A question without a stored answer leaves the caller's value as it was.
    EXPECT_EQ(reponse, 42);
    r->SetReponse(3, 0);
    EXPECT_TRUE(r->GetReponse(3, reponse));
    // A stored 0 is a real answer: the call returns true, unlike the case where nothing is stored.
    // Storing again for the same question replaces it.
    EXPECT_EQ(reponse, 0);
    r->SetReponse(3, 1);
    EXPECT_TRUE(r->GetReponse(3, reponse));
    EXPECT_EQ(reponse, 1);
}

TEST(SelectionRemplacants, FicheDeRemplacant) {
    // No window: nothing chosen.
    EXPECT_FALSE(ChoisirRemplacant(7, 0, 0, 0, 1));
    EXPECT_EQ(RemplacantChoisi(5), cAucunRemplacant);
    TPtr<TFicheEssai> fiche = Creer<TFicheEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IFournisseurAccesFicheRemplacant::IID,
                                                       TPtr<IInterface>(fiche->CommeInterface()));
    EXPECT_TRUE(ChoisirRemplacant(7, 0, 0, 0, 1));
    EXPECT_EQ(fiche->Recu, 8u);
    // The window handles the request, but nobody is chosen for reference 6, and that is what
    // counts for the result.
    EXPECT_FALSE(ChoisirRemplacant(6, 0, 0, 0, 0));
    // One choice is returned as it stands. Several choices give one reserved number, while an
    // empty list and a failed search share another, so a caller must test for these before using
    // the result as a teacher.
    struct Cas {
        QList<uint32_t> choisis;
        bool trouve;
        uint32_t attendu;
    };
    for (const Cas &c : {Cas{{12}, true, 12}, Cas{{12, 13}, true, 4294967295u},
                         Cas{{}, true, 4294967292u}, Cas{{12}, false, 4294967292u}}) {
        fiche->Choisis = c.choisis;
        fiche->Trouve = c.trouve;
        EXPECT_EQ(RemplacantChoisi(5), c.attendu);
    }
    // The dictionary is global and outlives the test, so the window left in it would still be
    // found by tests run afterwards.
    TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurAccesFicheRemplacant::IID);
}

TEST(SelectionRemplacants, DiagnosticsAcceptes) {
    const TypeDiagnostics depart = DiagnosticsAcceptesParDefaut(0);
    EXPECT_TRUE(depart.Contient(DiagRemplacementHorsTrou));
    EXPECT_FALSE(depart.Contient(DiagAucun));
    TypeDiagnostics sansTrou = depart;
    sansTrou.Exclure(DiagRemplacementHorsTrou);
    // Compares whole sets: case 3 differs from case 0 by this one diagnostic and nothing else.
    // Cases 6 and 9 are the same as 0.
    EXPECT_EQ(DiagnosticsAcceptesParDefaut(3), sansTrou);
    EXPECT_EQ(DiagnosticsAcceptesParDefaut(6), depart);
    EXPECT_EQ(DiagnosticsAcceptesParDefaut(9), depart);
    EXPECT_FALSE(DiagnosticsAcceptesParDefaut(1).Contient(DiagRemplacementHorsPriorite1));
    const TypeDiagnostics huit = DiagnosticsAcceptesParDefaut(8);
    // Case 0 leaves DiagAucun out, but case 8 includes it, so code must not assume that it is
    // absent from every default set.
    EXPECT_TRUE(huit.Contient(DiagAucun));
    EXPECT_TRUE(huit.Contient(DiagIndisponibiliteSoupleMateriel));
    EXPECT_FALSE(huit.Contient(DiagAbsenceRessource));
    EXPECT_FALSE(huit.Contient(DiagJourFerie));
}

TEST(SelectionRemplacants, CategoriesEtCourrier) {
    TAffichageSelectionRemplacants t;
    // A conventional row, then heading A (depth 0) > heading A/1 (depth 1) > its rows (depth 2),
    // and heading B.
    const int32_t conv = t.Ajouter(Ligne(u"Aucun"_s, 0, 0, 1), Contexte({u"A"}, false, true));
    const int32_t a = t.Ajouter(Ligne({}, 0, 1), Contexte({u"A"}, true, true));
    const int32_t a1 = t.Ajouter(Ligne({}, 0, 2), Contexte({u"A", u"1"}, true, true));
    const int32_t x =
        t.Ajouter(Ligne(u"Xavier"_s, 20, 3), Contexte({u"A", u"1", u"p"}, false, true));
    const int32_t b =
        t.Ajouter(Ligne(u"Bernard"_s, 10, 4), Contexte({u"A", u"1", u"p"}, false, true));
    const int32_t h = t.Ajouter(Ligne({}, 0, 5), Contexte({u"B"}, true, true));
    // Bernard comes before Xavier although he was added later and has the larger FChampTri, so
    // neither of these settles the order of rows under the same heading.
    EXPECT_EQ(t.OrdreAffichage(), (QList<int32_t>{conv, a, a1, b, x, h}));
    TypeAffichageSelectionRemplacants l;
    ASSERT_TRUE(t.GetLigne(a1, l));
    // A heading is added without a name of its own and shows the last level of its path.
    EXPECT_EQ(l.NomAffiche(), u"1"_s);

    // Collapsing A hides everything below it up to B.
    EXPECT_TRUE(t.BasculerDeploiement(a));
    EXPECT_EQ(t.OrdreVisible(), (QList<int32_t>{conv, a, h}));
    // Deploying it again shows only depth 1; the deeper rows stay collapsed.
    EXPECT_TRUE(t.BasculerDeploiement(a));
    EXPECT_EQ(t.OrdreVisible(), (QList<int32_t>{conv, a, a1, h}));
    // An ordinary row has nothing to fold, so the call is refused.
    EXPECT_FALSE(t.BasculerDeploiement(x));
    EXPECT_TRUE(t.BasculerDeploiement(a1));
    EXPECT_EQ(t.Count(), 6);
    // Ranks start at 1 and follow the order of insertion, not the display: Bernard was added fifth
    // and Xavier fourth, though Bernard is shown first. A rank of 0 means not found.
    EXPECT_EQ(t.RangDe(10), 5);
    EXPECT_EQ(t.RangDeNom(u"Xavier"_s), 4);
    EXPECT_EQ(t.RangDe(99), 0);

    // Hide Bernard: ticking everything leaves him and the conventional row alone.
    ASSERT_TRUE(t.GetLigne(b, l));
    // Changes the local copy; the list sees it once Modifier writes the row back.
    l.InfosCategories.EstVisible = false;
    ASSERT_TRUE(t.Modifier(b, l));
    t.ToutCocher();
    ASSERT_TRUE(t.GetLigne(conv, l));
    EXPECT_FALSE(l.EnvoiCourrier);
    ASSERT_TRUE(t.GetLigne(b, l));
    EXPECT_FALSE(l.EnvoiCourrier);
    // The 0 comes from the ticked headings, which have no resource number. The conventional row
    // also has number 0 but was left unticked, so 0 here does not stand for a person.
    EXPECT_EQ(t.RessourcesCochees(), (TypeEnsembleCardinal{0, 20}));
    t.ToutDecocher();
    EXPECT_TRUE(t.RessourcesCochees().IsEmpty());
}
