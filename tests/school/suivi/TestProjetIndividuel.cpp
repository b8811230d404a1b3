#include "school/suivi/ProjetIndividuelEleve.h"

#include "school/BaseEcoleEssai.h"

#include "core/application/HorlogeDateTest.h"
#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/suivi/ProjetIndividuel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeProjetIndividuel Projet(const TXiProjetIndividuel &ATable, const QString &ALibelle,
                            TypeOrigineCreationProjetIndividuel AOrigine = OCPrI_Utilisateur) {
    TypeProjetIndividuel r;
    ATable.ValeursParDefautDe(r);
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    return r;
}
} // namespace

TEST(ProjetIndividuel, OriginesEtProtection) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiProjetIndividuel &p = *base->XiProjetIndividuel;
    TypeProjetIndividuel r;
    p.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCPrI_Utilisateur);
    EXPECT_TRUE(r.PublicationBulletin);
    // User arrangements coexist; a national one exists once.
    for (const QString &libelle : {u"Tutorat"_s, u"Soutien"_s, u"Atelier"_s})
        EXPECT_NE(p.Creer(Projet(p, libelle)), 0u);
    const uint32_t pai = p.Creer(Projet(p, u"PAI"_s, OCPrI_PAI));
    EXPECT_THROW(p.Creer(Projet(p, u"PAI bis"_s, OCPrI_PAI)), EExceptionCreationImpossible);
    EXPECT_EQ(p.NumeroDeOrigine(OCPrI_PAI), pai);
    EXPECT_EQ(p.NumeroDeOrigine(OCPrI_Utilisateur), 0u);
    EXPECT_EQ(p.NumeroDeLibelle(u"PAI"_s), pai);

    p.ProtegerProjet(999);
    EXPECT_TRUE(p.EstSupprimable(999));
    EXPECT_TRUE(p.EstSupprimable(pai));
    FaireEtAnnuler(*base, [&] {
        p.ProtegerProjet(pai);
        EXPECT_FALSE(p.EstSupprimable(pai));
        EXPECT_FALSE(p.EstModifiable(pai));
    });
    EXPECT_TRUE(p.EstSupprimable(pai));
    p.ProtegerProjet(pai);
    p.Vider();
    EXPECT_FALSE(p.EstProtege(pai));
}

TEST(ProjetIndividuel, EnCoursAujourdhui) {
    const TDateTime aujourdhui = TMethodesCalendrier::EncoderDate(2025, 3, 10);
    const THorlogeDateTest horloge(aujourdhui + 0.5);
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiProjetIndividuelEleve &pe = *base->XiProjetIndividuelEleve;
    TXiProjetIndividuel &p = *base->XiProjetIndividuel;
    const uint32_t eleve = base->CreerEleve(u"Durand"_s);
    const struct {
        TDateTime Debut, Fin;
        bool EnCours;
    } cas[] = {{0.0, 0.0, true},
               {0.0, aujourdhui, true},
               {aujourdhui, 0.0, true},
               {aujourdhui + 1, 0.0, false},
               {0.0, aujourdhui - 1, false}};
    TCardinalDynArray enCours;
    int i = 0;
    for (const auto &c : cas) {
        const uint32_t projet = p.Creer(Projet(p, u"Projet %1"_s.arg(++i)));
        const uint32_t n =
            pe.Creer(TypeProjetIndividuelEleve{0, eleve, projet, true, u""_s, c.Debut, c.Fin});
        EXPECT_EQ(pe.EstEnCours(n), c.EnCours) << i;
        if (c.EnCours) enCours.append(n);
    }
    EXPECT_TRUE(pe.EstEnCours(999));
    EXPECT_EQ(pe.ProjetsEnCoursDeEleve(eleve), enCours);
    // An arrangement is given to a pupil once.
    EXPECT_THROW(pe.Creer(TypeProjetIndividuelEleve{0, eleve, p.NumeroDeLibelle(u"Projet 1"_s),
                                                    false, u""_s, 0.0, 0.0}),
                 EExceptionCreationImpossible);
}

// The rows come in ascending numbers, whatever the order of their arrangements.
TEST(ProjetIndividuel, EnCoursParNumero) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiProjetIndividuelEleve &pe = *base->XiProjetIndividuelEleve;
    TXiProjetIndividuel &p = *base->XiProjetIndividuel;
    const uint32_t eleve = base->CreerEleve(u"Durand"_s);
    const uint32_t b = p.Creer(Projet(p, u"B"_s)), a = p.Creer(Projet(p, u"A"_s));
    const uint32_t premier = pe.Creer(TypeProjetIndividuelEleve{0, eleve, a, false, u""_s, 0, 0});
    const uint32_t second = pe.Creer(TypeProjetIndividuelEleve{0, eleve, b, false, u""_s, 0, 0});
    EXPECT_EQ(pe.ProjetsEnCoursDeEleve(eleve), TableauCardinal({premier, second}));
    EXPECT_THROW(p.Supprimer(TCardinalDynArray{a}), EExceptionReferencementArticleSurSuppression);
}
