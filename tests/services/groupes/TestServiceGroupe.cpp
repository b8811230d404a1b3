#include "services/classes/ServicePartition.h"
#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/InstantaneBase.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <vector>

namespace {

using G = TypeGenreRessource;

struct TEssaiGroupe : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceGroupe> Groupes;

    TEssaiGroupe() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceGroupe>(&Liste, Base.get());
        Creer<TServiceRelationGroupeComposante>(&Liste, Base.get());
        Creer<TServicePartition>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Groupes = Liste.GetService<IServiceGroupe>();
    }
    ~TEssaiGroupe() override {
        Groupes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    TypeGroupe Ligne(uint32_t AGroupe) const { return Base->XiGroupe->GetExistant(AGroupe); }
    uint32_t Cree(const QString &ANom, bool ACreeParTav) {
        uint32_t n = 0;
        Groupes->Creer(ANom, ACreeParTav, false, n);
        return n;
    }
    uint32_t GroupeDeClasses(const QString &ANom, const std::vector<uint32_t> &AClasses) {
        const uint32_t g = Cree(ANom, true);
        for (const uint32_t c : AClasses)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, g, c, G::Classe});
        return g;
    }
    void GenreDeClasse(uint32_t AClasse, TypeGenreNotation AGenre) {
        TypeClasse c = Base->XiClasse->GetExistant(AClasse);
        c.GenreNotation = AGenre;
        Base->XiClasse->Modifier(AClasse, c);
    }
};

} // namespace

// The name given is kept for the program that made the group; the other one is derived,
// made unique ("_" in front here, at most 20 characters in Dorvane).
TEST_F(TEssaiGroupe, NomsALaCreation) {
    const QString long25 = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
    struct Cas {
        const char *nom;
        QString donne;
        bool parTav;
        QString nomTav, nomDorvane;
    };
    // G1 is taken here only.
    Groupes->ModifierNomsTavetDorvane(Groupe, u"G1"_s, u"G1DV"_s);
    const Cas cas[] = {
        {"ici, libre", u"4A"_s, true, u"4A"_s, u"4A"_s},
        {"Dorvane, nom pris ici", u"G1"_s, false, u"_G1"_s, u"G1"_s},
        {"ici, 25 caractères", long25, true, long25, long25.left(20)},
        {"Dorvane, nom pris deux fois", u"4A"_s, false, u"__4A"_s, u"4A"_s},
    };
    for (const Cas &c : cas) {
        if (QString::fromLatin1(c.nom) == u"Dorvane, nom pris deux fois"_s) {
            // _4A taken as well, and 4A free in Dorvane.
            uint32_t n = Base->XiGroupe->GroupeDeNomTav(u"4A"_s);
            Groupes->ModifierNomsTavetDorvane(n, u"4A"_s, u"4AX"_s);
            n = Cree(u"_4A"_s, true);
            ASSERT_NE(n, 0u);
        }
        const uint32_t g = Cree(c.donne, c.parTav);
        const TypeGroupe r = Ligne(g);
        EXPECT_EQ(r.NomTav, c.nomTav) << c.nom;
        EXPECT_EQ(r.NomDorvane, c.nomDorvane) << c.nom;
        EXPECT_EQ(r.CreeDansTav, c.parTav) << c.nom;
        EXPECT_EQ(r.Couleur, TColor(0x99FFFF)) << c.nom;
        EXPECT_EQ(r.GenreNotation, TypeGenreNotation::Aucun) << c.nom;
        EXPECT_FALSE(r.CreeParRepartition) << c.nom;
        EXPECT_TRUE(r.Visible) << c.nom;
    }

    // The distribution's groups keep the notation default and no colour.
    uint32_t rep = 0;
    Groupes->CreerParRepartition(u"REP"_s, rep);
    const TypeGroupe r = Ligne(rep);
    EXPECT_TRUE(r.CreeParRepartition);
    EXPECT_TRUE(r.CreeDansTav);
    EXPECT_EQ(r.Couleur, TColor(0));
    EXPECT_EQ(r.GenreNotation, Base->XiGroupe->Defaut().GenreNotation);
    EXPECT_EQ(r.NomDorvane, u"REP"_s);
}

// A Dorvane name the user typed for a group made here survives a rename; a derived one
// follows, and so does every name of a group made in Dorvane.
TEST_F(TEssaiGroupe, RenommerGardeLeNomSaisi) {
    struct Cas {
        const char *nom;
        bool parTav;
        QString dorvaneSaisi; // empty: keep the derived name
        QString nomTav, nomDorvane;
    };
    const Cas cas[] = {
        {"ici, nom dérivé", true, QString(), u"NOUVEAU1"_s, u"NOUVEAU1"_s},
        {"ici, nom saisi", true, u"SAISI"_s, u"NOUVEAU2"_s, u"SAISI"_s},
        {"ici, saisi égal à l'ancien à la casse près", true, u"ancien3"_s, u"NOUVEAU3"_s,
         u"NOUVEAU3"_s},
        {"Dorvane, nom saisi", false, u"SAISI4"_s, u"NOUVEAU4"_s, u"NOUVEAU4"_s},
    };
    int i = 0;
    for (const Cas &c : cas) {
        ++i;
        const uint32_t g = Cree(u"ANCIEN%1"_s.arg(i), c.parTav);
        if (!c.dorvaneSaisi.isEmpty())
            Groupes->ModifierNomsTavetDorvane(g, Ligne(g).NomTav, c.dorvaneSaisi);
        Groupes->ModifierNomTav(g, c.nomTav);
        EXPECT_EQ(Ligne(g).NomTav, c.nomTav) << c.nom;
        EXPECT_EQ(Ligne(g).NomDorvane, c.nomDorvane) << c.nom;
    }

    // A Dorvane rename leaves the name here alone for a group made here; for one made in
    // Dorvane the name here follows, made unique.
    const uint32_t ici = Cree(u"ICI"_s, true);
    Groupes->ModifierNomDorvane(ici, u"G1"_s.append(u'X'));
    EXPECT_EQ(Ligne(ici).NomTav, u"ICI"_s);
    const uint32_t dv = Cree(u"DV"_s, false);
    Groupes->ModifierNomDorvane(dv, u"ICI"_s);
    EXPECT_EQ(Ligne(dv).NomTav, u"_ICI"_s);
    EXPECT_EQ(Ligne(dv).NomDorvane, u"ICI"_s);

    // The reset derives the Dorvane name again, and the name here of a Dorvane group with it.
    Groupes->ModifierNomsTavetDorvane(ici, u"ICI"_s, u"AUTRE"_s);
    const uint32_t tableau[] = {ici};
    EXPECT_EQ(Groupes->ReinitialiserNomDorvaneTableau(tableau, OOT_AnnulerSiErreur), nullptr);
    // ICI is the Dorvane group's: the first free variant.
    EXPECT_EQ(Ligne(ici).NomDorvane, u"_ICI"_s);
}

// A refused change leaves the base as it was.
TEST_F(TEssaiGroupe, ChangementsRefuses) {
    const uint32_t autre = Cree(u"AUTRE"_s, true);
    const uint32_t vide = Base->XiGroupe->NumeroGroupeVide();
    ASSERT_NE(vide, 0u);
    struct Cas {
        const char *nom;
        std::function<void()> appel;
        const char *exception;
    };
    const Cas cas[] = {
        {"groupe absent", [&] { Groupes->ModifierEffectif(Groupe + 1000, 3); },
         "EExceptionArticleInexistant"},
        {"groupe zéro", [&] { Groupes->ModifierCouleur(0, 3); }, "EExceptionArticleInexistant"},
        {"niveau absent", [&] { Groupes->ModifierNiveau(Groupe, 999); },
         "EExceptionArticleInexistant"},
        {"contrat absent", [&] { Groupes->ModifierContrat(Groupe, 999); },
         "EExceptionArticleInexistant"},
        {"nom ici déjà pris", [&] { Groupes->ModifierNomTav(autre, u"G1"_s); },
         "EExceptionModificationImpossible"},
        {"nom Dorvane déjà pris", [&] { Groupes->ModifierNomDorvane(autre, u"G1"_s); },
         "EExceptionModificationImpossible"},
        {"genre d'un groupe absent", [&] { Groupes->ActualiserGenreNotation(Groupe + 1000); },
         "EExceptionArticleInexistant"},
        {"groupe vide", [&] { Groupes->ModifierEffectif(vide, 3); }, "EResultat"},
    };
    for (const Cas &c : cas) {
        const TInstantaneBase avant = Instantane();
        try {
            c.appel();
            ADD_FAILURE() << c.nom << ": accepté";
        } catch (const Exception &e) {
            EXPECT_EQ(e.ClassName(), QString::fromLatin1(c.exception)) << c.nom;
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
    // A level and a contract of 0 are accepted.
    Groupes->ModifierNiveau(Groupe, 0);
    EXPECT_EQ(Ligne(Groupe).NumeroNiveau, 0u);
}

// An array under AnnulerSiErreur stops at the failure, the groups before it staying changed;
// under ContinuerSiErreur it goes on and reports the failure.
TEST_F(TEssaiGroupe, TableauxDeGroupes) {
    const uint32_t a = Cree(u"A1"_s, true), b = Cree(u"B1"_s, true), c = Cree(u"C1"_s, true);
    const uint32_t absent = c + 1000;
    const uint32_t tableau[] = {a, b, absent, c};
    EXPECT_THROW(Groupes->ModifierEffectifTableau(tableau, 12, OOT_AnnulerSiErreur), Exception);
    EXPECT_EQ(Ligne(a).Effectif, 12u);
    EXPECT_EQ(Ligne(b).Effectif, 12u);
    EXPECT_EQ(Ligne(c).Effectif, 0u);
    EXPECT_NE(Groupes->ModifierEffectifTableau(tableau, 7, OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Ligne(c).Effectif, 7u);
    const uint32_t valides[] = {a, c};
    EXPECT_EQ(Groupes->ModifierCreeDansTavTableau(valides, false, OOT_ContinuerSiErreur), nullptr);
    EXPECT_FALSE(Ligne(a).CreeDansTav);
    EXPECT_NE(Groupes->ModifierCreeDansTavTableau(valides, true, OOT_ContinuerSiErreurRetourSucces),
              nullptr);

    // No group, nothing changed and no result.
    const TInstantaneBase avant = Instantane();
    EXPECT_EQ(Groupes->ModifierCouleurAutoTableau({}, OOT_AnnulerSiErreur), nullptr);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // The drawn colours are plain RGB values.
    const uint32_t colores[] = {a, b, c};
    EXPECT_EQ(Groupes->ModifierCouleurAutoTableau(colores, OOT_AnnulerSiErreur), nullptr);
    for (const uint32_t g : colores) EXPECT_LE(uint32_t(Ligne(g).Couleur), 0xFFFFFFu);
}

// The genre the classes of the group share.
TEST_F(TEssaiGroupe, GenreNotationDesClasses) {
    using N = TypeGenreNotation;
    const uint32_t troisieme = Base->CreerClasse(u"3C"_s);
    GenreDeClasse(Classe, N::Trimestrielle);
    GenreDeClasse(Autre, N::Semestrielle);
    GenreDeClasse(troisieme, N::Trimestrielle);
    struct Cas {
        const char *nom;
        std::vector<uint32_t> classes;
        N attendu;
    };
    const Cas cas[] = {
        {"sans classe", {}, N::Aucun},
        {"une classe", {Classe}, N::Trimestrielle},
        {"deux classes d'un genre", {Classe, troisieme}, N::Trimestrielle},
        {"deux genres", {Classe, Autre}, N::Multiple},
    };
    int i = 0;
    for (const Cas &c : cas) {
        const uint32_t g = GroupeDeClasses(u"GN%1"_s.arg(++i), c.classes);
        Groupes->ModifierGenreNotation(g, N::Annuelle);
        Groupes->ActualiserGenreNotation(g);
        EXPECT_EQ(Ligne(g).GenreNotation, c.attendu) << c.nom;
    }
}

// The contract follows the classes' divisions only in a private school built from the
// national files.
TEST_F(TEssaiGroupe, ContratSelonLesDivisions) {
    TypeContrat k{};
    k.Code = u"1"_s;
    const uint32_t contrat = Base->XiContrat->Creer(k);
    const uint32_t initial = Base->XiContrat->NumeroContratInitial();
    const uint32_t eb = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    TypeDivisionGEP d = Base->XiDivisionGEP->Defaut();
    d.Nom = u"DIV"_s;
    d.NumeroEtablissementBase = eb;
    d.NumeroContrat = contrat;
    const uint32_t division = Base->XiDivisionGEP->Creer(d);
    for (const uint32_t classe : {Classe, Autre}) {
        TypeClasse c = Base->XiClasse->GetExistant(classe);
        c.NumeroDivisionGEP = division;
        c.NumeroEtablissementBase = eb;
        Base->XiClasse->Modifier(classe, c);
    }
    const uint32_t g = GroupeDeClasses(u"GC"_s, {Classe, Autre});
    ASSERT_EQ(Ligne(g).NumeroContrat, initial);

    struct Cas {
        const char *nom;
        TypeOrigineConstruction origine;
        TypeStatutEtablissement statut;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"base nouvelle, privé", OC_NouvelleBase, SE_Prive, initial},
        {"fichiers nationaux, public", OC_STSWEB, SE_Public, initial},
        {"fichiers nationaux, privé", OC_STSWEB, SE_Prive, contrat},
    };
    for (const Cas &c : cas) {
        TypeEtablissementBase r = Base->XiEtablissementBase->GetExistant(eb);
        r.OrigineConstruction = c.origine;
        Base->XiEtablissementBase->Modifier(eb, r);
        TypeEtablissement e = Base->XiEtablissement->GetExistant(r.NumeroEtablissement);
        e.Statut = c.statut;
        Base->XiEtablissement->Modifier(r.NumeroEtablissement, e);
        Groupes->MettreAJourContratSiNecessaire(g);
        EXPECT_EQ(Ligne(g).NumeroContrat, c.attendu) << c.nom;
    }

    // Through the class: every group of the class, a missing class refused.
    Groupes->ModifierContrat(g, initial);
    Groupes->MettreAJourContratDeClasse(Classe);
    EXPECT_EQ(Ligne(g).NumeroContrat, contrat);
    EXPECT_THROW(Groupes->MettreAJourContratDeClasse(Classe + 1000), EExceptionArticleInexistant);
}

// Two siblings on one partition: one new partition, a new part for each, a copy of each on
// its own new part; the models keep their components. A third duplication finds the numbers
// taken and continues them.
TEST_F(TEssaiGroupe, DupliquerFratrie) {
    const uint32_t lv2 = Partition(Classe, GAPAucun, u"LV2"_s);
    const uint32_t esp = Partie(Classe, lv2, u"ESP"_s);
    const uint32_t all = Partie(Classe, lv2, u"ALL"_s);
    const uint32_t gEsp = NouveauGroupe(u"GESP"_s, {esp});
    const uint32_t gAll = NouveauGroupe(u"GALL"_s, {all});
    const uint32_t partitions = Base->XiPartition->NombreArticles();
    TCardinalDynArray modeles, copies;
    Groupes->DupliquerFratrie(gAll, QString(), true, modeles, copies);
    EXPECT_EQ(modeles, (TCardinalDynArray{gAll, gEsp}));
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(Base->XiPartition->NombreArticles(), partitions + 1);
    const uint32_t nouvelle = Base->XiPartition->PartitionDeNom(Classe, u"LV2_01"_s);
    ASSERT_NE(nouvelle, 0u);
    const struct {
        uint32_t copie;
        QString nom, partie;
    } attendus[] = {{copies[0], u"GALL_01"_s, u"ALL_01"_s}, {copies[1], u"GESP_01"_s, u"ESP_01"_s}};
    for (const auto &a : attendus) {
        EXPECT_EQ(Ligne(a.copie).NomTav, a.nom);
        EXPECT_TRUE(Ligne(a.copie).EstExtrait);
        const TCardinalDynArray parties =
            Base->XiRelationGroupeComposante->PartiesDuGroupe(a.copie);
        ASSERT_EQ(parties.size(), 1) << qPrintable(a.nom);
        const TypePartieDeClasse p = Base->XiPartieDeClasse->GetExistant(parties.first());
        EXPECT_EQ(p.Nom, a.partie);
        EXPECT_EQ(p.NumeroPartition, nouvelle);
    }
    EXPECT_EQ(Base->XiRelationGroupeComposante->PartiesDuGroupe(gEsp), TCardinalDynArray{esp});

    // The array form duplicates one family for two of its members.
    const uint32_t groupes = Base->XiGroupe->NombreArticles();
    const uint32_t tableau[] = {gEsp, gAll};
    Groupes->DupliquerFratrieTableau(tableau, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(Base->XiGroupe->NombreArticles(), groupes + 2);
    EXPECT_NE(Base->XiPartition->PartitionDeNom(Classe, u"LV2_02"_s), 0u);
    EXPECT_NE(Base->XiGroupe->GroupeDeNomTav(u"GESP_02"_s), 0u);
}

// Names: a 25-character name is cut to 17 + _01; a given name goes to the copy that made the
// new partitions; a family whose numbers are all taken is refused whole.
TEST_F(TEssaiGroupe, DupliquerFratrieNoms) {
    const uint32_t classes = GroupeDeClasses(u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s, {Classe});
    TCardinalDynArray modeles, copies;
    Groupes->DupliquerFratrie(classes, QString(), true, modeles, copies);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(Ligne(copies[0]).NomTav, u"ABCDEFGHIJKLMNOPQ_01"_s);
    EXPECT_TRUE(Base->XiRelationGroupeComposante->GroupeSansComposante(copies[0]));

    const uint32_t opt = Partition(Classe, GAPAucun, u"Options_07"_s);
    const uint32_t lat = NouveauGroupe(u"LAT"_s, {Partie(Classe, opt, u"LAT"_s)});
    Groupes->DupliquerFratrie(lat, u"LATIN"_s, true, modeles, copies);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(Ligne(copies[0]).NomTav, u"LATIN"_s);
    EXPECT_NE(Base->XiPartition->PartitionDeNom(Classe, u"Options_01"_s), 0u);

    // LATIN_01 .. LATIN_99 and the error name all taken: the name search gives up.
    for (int k = 1; k <= 99; ++k) Cree(u"LATIN_%1"_s.arg(k, 2, 10, QLatin1Char('0')), true);
    Cree(u"LATIN_ERREUR"_s, true);
    const TInstantaneBase avant = Instantane();
    try {
        Groupes->DupliquerFratrie(classes, u"LATIN"_s, true, modeles, copies);
        ADD_FAILURE() << "aucun nom libre";
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), u"Aucun nom libre pour LATIN"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}
