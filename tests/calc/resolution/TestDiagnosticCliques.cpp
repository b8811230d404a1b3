#include "calc/resolution/DiagnosticCliques.h"

#include "calc/resolution/ResolutionEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/parametres/ParametresCalculateur.h"

namespace {

// A class of one place a day at most and its part; the class's course placed at place 0
// (day 0), a course of the teacher alone at place 1 (day 0 too) and another at place 5
// (day 1), and a course of the teacher still to place.
struct TDiagnosticCliquesEssai : TResolutionEssai {
    static constexpr TypeGenreRessource GPartie = TypeGenreRessource::PartieDivision;
    uint32_t K = 0, Partie1 = 0, P = 0, MemeJour = 0, AutreJour = 0, NonPlace = 0;

    void Ecole() {
        Construire([&] {
            P = Prof(QStringLiteral("Martin"));
            K = Classe(QStringLiteral("6A"));
            Partie1 = Partie(K, QStringLiteral("G1"));
            const uint32_t n = Base->XiClasse->GetExistant(K).NumeroContraintes;
            TypeContraintesClasse c = Base->XiContraintesClasse->GetExistant(n);
            c.MaxHeuresParJour = 1;
            Base->XiContraintesClasse->Modifier(n, c);
            const uint32_t classe = CoursDe({{GClasse, K}});
            MemeJour = CoursDe({{GProf, P}});
            AutreJour = CoursDe({{GProf, P}});
            NonPlace = CoursDe({{GProf, P}});
            for (auto [c2, place] : {std::pair{classe, 0u}, {MemeJour, 1u}, {AutreJour, 5u}})
                Faux->Placer(TypeDateEffet(), c2, place, TypeGenrePeriode::SemaineAB, 0, Annee, {});
        });
        Ouvrir();
    }
    TypeDiagnostics Diagnostiquer(std::initializer_list<uint32_t> ACours,
                                  TypeEnsembleCardinal &AListe) {
        const std::vector<uint32_t> cours(ACours);
        const uint32_t parties[1] = {Partie1};
        return DiagnosticCliques(*Base, TypeDateEffet(), cours, GPartie, 0, parties, Annee, AListe);
    }
};

const TypeDiagnostics cMaxima{
    DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
    DiagMaximumHoraireRessourceSoirAB,    DiagMaximumHoraireRessourceMatinOuSoirAB,
    DiagMaximumHoraireRessourceJourneeQ,  DiagMaximumHoraireRessourceMatinQ,
    DiagMaximumHoraireRessourceSoirQ,     DiagMaximumHoraireRessourceMatinOuSoirQ};

} // namespace

// The part added to the course of its class's busy day passes the class's daily maximum; on
// the other day it does not; a course still to place is not tried; the base is unchanged.
TEST_F(TDiagnosticCliquesEssai, PartieAuDelaDuMaximum) {
    Ecole();
    const auto avant = Instantane();
    const auto relations = Base->XiRelationCoursRessource->NombreArticles();
    struct Cas {
        const char *Nom;
        uint32_t TDiagnosticCliquesEssai::*Cours;
        bool Depasse;
    };
    const Cas cas[] = {
        {"même jour", &TDiagnosticCliquesEssai::MemeJour, true},
        {"autre jour", &TDiagnosticCliquesEssai::AutreJour, false},
        {"à placer", &TDiagnosticCliquesEssai::NonPlace, false},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        TypeEnsembleCardinal liste;
        const TypeDiagnostics d = Diagnostiquer({this->*k.Cours}, liste);
        EXPECT_EQ(!(d * cMaxima).EstVide(), k.Depasse);
        EXPECT_EQ(liste.Contains(Partie1), k.Depasse);
        if (k.Depasse) {
            EXPECT_EQ(TexteDiagnosticCliques(d, GPartie, 1, 1),
                      QStringLiteral("Cette partie va dépasser son maximum horaire."));
        }
        EXPECT_EQ(Instantane(), avant);
        EXPECT_EQ(Base->XiRelationCoursRessource->NombreArticles(), relations);
    }
}

// Cliques switched off, or another kind of resource: nothing is diagnosed.
TEST_F(TDiagnosticCliquesEssai, RienSansCliques) {
    Ecole();
    TypeEnsembleCardinal liste;
    const std::vector<uint32_t> cours{MemeJour};
    const uint32_t profs[1] = {P};
    EXPECT_TRUE(
        DiagnosticCliques(*Base, TypeDateEffet(), cours, GProf, 0, profs, Annee, liste).EstVide());
    Base->ParametresCalculateur->SetCliquesDesactivees(true);
    EXPECT_TRUE(Diagnostiquer({MemeJour}, liste).EstVide());
    EXPECT_EQ(liste.Count(), 0);
}

// The warning by kind of resource, case and number; occupation alone says nothing.
TEST(DiagnosticCliques, Textes) {
    using enum TypeGenreRessource;
    struct Cas {
        TypeDiagnostics Diagnostics;
        TypeGenreRessource Genre;
        int32_t Nombre;
        const char *Texte;
    };
    const Cas cas[] = {
        {{DiagMaximumHoraireRessourceJourneeQ},
         PartieDivision,
         1,
         "Cette partie va dépasser son maximum horaire."},
        {{DiagPoidsPedagogiquesMatin},
         PartieDivision,
         3,
         "Certaines parties (2) vont dépasser la limite des poids pédagogiques."},
        {{DiagMaximumHoraireRessourceSoirAB, DiagPoidsPedagogiquesJournee},
         Groupe,
         2,
         "Certains groupes (2) vont dépasser leur maximum horaire et/ou la limite des poids "
         "pédagogiques."},
        {{DiagMaximumHoraireRessourceSoirAB, DiagPoidsPedagogiquesJournee},
         Groupe,
         1,
         "Ce groupe va dépasser son maximum horaire et la limite des poids pédagogiques."},
        {{DiagPoidsPedagogiquesSoir},
         Groupe,
         1,
         "Ce groupe va dépasser la limite des poids pédagogiques."},
        {{DiagOccupe}, Groupe, 1, ""},
        {{DiagMaximumHoraireRessourceJourneeQ}, Classe, 1, ""},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Texte);
        EXPECT_EQ(TexteDiagnosticCliques(k.Diagnostics, k.Genre, k.Nombre, 2),
                  QString::fromUtf8(k.Texte));
    }
}
