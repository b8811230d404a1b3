/*
 * Tests the tree of teacher rights without a school base: how definitions are checked, and how a
 * right's value is read and written. Each definition links a right to profile fields for some
 * genres and to a rule on a block of bytes for the Tav genre. Building a tree checks these links
 * and throws on a bad one, so reading and writing work with links already resolved. Lire and
 * Ecrire take the profile and the block side by side, and the genre decides which one is used. The
 * last test checks how a single row presents its cells.
 */
#include "users/autorisations/DroitsProfesseur.h"

#include <gtest/gtest.h>

#include <set>

TEST(DroitsProfesseur, ArbreComplet_ChaqueChampExisteDansLeProfil) {
    const TArbreDroitsProfesseur &arbre = TArbreDroitsProfesseur::Instance();
    EXPECT_EQ(arbre.Droits().size(), 184u); // 182 rights, two of them shown twice
    // Sets drop duplicates, which is how 184 entries come down to 182 distinct rights.
    std::set<int> distincts, categories;
    for (const auto &d : arbre.Droits()) {
        distincts.insert(d.Definition->Droit);
        categories.insert(d.Definition->Categorie);
        // Checked in both directions for the four genres: a declared genre must have a way to
        // reach its value, and an undeclared one must have none.
        for (const auto g : {GPDA_Dorvane, GPDA_Velmar, GPDA_Internet, GPDA_Tav})
            EXPECT_EQ(d.Acces[g].Forme != TAccesValeurDroit::fAucune,
                      ContientGenre(d.Definition->Genres, g))
                << int(d.Definition->Droit) << " " << int(g);
    }
    EXPECT_EQ(distincts.size(), 182u);
    EXPECT_EQ(categories.size(), 22u);
    EXPECT_EQ(TArbreDroitsProfesseur::LibelleCategorie(GPDC_FeuillesDAppel), u"Feuille d'appel");
}

TEST(DroitsProfesseur, DefinitionsHorsDuProfil_Refusees) {
    // Each case is a single definition with one defect, followed by a word that the error message
    // must contain. This ties every refusal to its own cause and not just to the exception type.
    const struct {
        TDefinitionDroitProf Definition;
        const char *Cause;
    } cas[] = {
        {{PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Dorvane), "ChampInconnu", "", ""},
         "absent"},
        {{PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Dorvane), "AutStage.Inconnu", "", ""},
         "absent"},
        {{PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Tav), "", "", "A300"},
         "élément"},
        // A check box over a number field, and a number over a Boolean.
        {{PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Dorvane), "AutAbsence.NbCyclesAvant", "", ""},
         "type"},
        {{PDA_NbCycleAvt, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Dorvane), "ImportVelmar", "", ""},
         "type"},
        // A genre without its field or rule.
        {{PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Velmar), "ImportVelmar", "", ""},
         "aucun champ"},
        {{PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"x", nullptr, false,
          GenreEnBit(GPDA_Tav), "", "", ""},
         "aucune règle"},
    };
    for (const auto &c : cas) {
        try {
            // The span covers one definition, so a failure cannot come from another case. If the
            // constructor does not throw, the failure is recorded and the loop goes on.
            TArbreDroitsProfesseur arbre(std::span<const TDefinitionDroitProf>(&c.Definition, 1));
            ADD_FAILURE() << c.Cause;
        } catch (const EDefinitionDroitProfInvalide &e) {
            // The expected words are narrow strings and one has accents, so they are decoded as
            // UTF-8 before the comparison.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Cause)))
                << e.Message().toStdString();
        }
    }
}

TEST(DroitsProfesseur, LectureEtEcritureDesReglesTav) {
    const TArbreDroitsProfesseur &arbre = TArbreDroitsProfesseur::Instance();
    TypeAutorisationProfesseur profil{};
    TBlocDroitsTav tav;
    // Both helpers capture the profile and the block by reference, so each write is seen by the
    // reads after it and the steps below build on one another.
    const auto lire = [&](TypeIdGuiProfDroitAutorisation d, TypeGenreProfDroitAutorisation g) {
        return TArbreDroitsProfesseur::Lire(*arbre.Droit(d), g, profil, tav);
    };
    const auto ecrire = [&](TypeIdGuiProfDroitAutorisation d, TypeGenreProfDroitAutorisation g,
                            TypeValeurDroitProf v, bool direct = true) {
        TArbreDroitsProfesseur::Ecrire(*arbre.Droit(d), g, v, profil, tav, direct);
    };
    // Every element of a superset rule.
    ecrire(PDA_AutoriserAccesIdentConnexion, GPDA_Tav, TypeValeurDroitProf::Booleen(true));
    EXPECT_TRUE(tav.Contient(1, 134) && tav.Contient(1, 137));
    // With 137 removed and 134 still present, the right reads as unticked: every element of the
    // rule is required.
    tav.Changer(1, 137, false);
    EXPECT_FALSE(lire(PDA_AutoriserAccesIdentConnexion, GPDA_Tav).EstCoche());
    // An absence rule is the negation.
    EXPECT_TRUE(lire(PDA_LimiterCycleVoir, GPDA_Tav).EstCoche());
    ecrire(PDA_LimiterCycleVoir, GPDA_Tav, TypeValeurDroitProf::Booleen(false));
    // Writing false adds element 94, since the right counts as ticked while that element is
    // absent.
    EXPECT_TRUE(tav.Contient(1, 94));
    // The two counts sit at bytes 68 and 76.
    ecrire(PDA_NbCycleApresVoir, GPDA_Tav, TypeValeurDroitProf::Entier(7));
    ecrire(PDA_NbCycleApresSaisieM, GPDA_Tav, TypeValeurDroitProf::Entier(300));
    EXPECT_EQ(tav.Octets[68], 7);
    // 300 is 1 times 256 plus 44, so byte 76 holds 44 and byte 77 holds 1, low byte first. A value
    // above 255 must not be cut to one byte.
    EXPECT_EQ(tav.Octets[76], 300 % 256);
    EXPECT_EQ(tav.Octets[77], 1);
    // Rights 21 and 22 share two fields.
    ecrire(PDA_AffecterAuxParties, GPDA_Dorvane, TypeValeurDroitProf::Booleen(true));
    EXPECT_TRUE(profil.AutModeEnseignant.GestionGAEVAutorisee &&
                profil.AutModeEnseignant.GestionNonGAEVAutorisee);
    ecrire(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane, TypeValeurDroitProf::Booleen(true));
    EXPECT_TRUE(lire(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane).EstCoche());
    // The restriction does not withdraw the broader right, which still reads as ticked.
    EXPECT_TRUE(lire(PDA_AffecterAuxParties, GPDA_Dorvane).EstCoche());
    ecrire(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane, TypeValeurDroitProf::Booleen(false));
    EXPECT_FALSE(lire(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane).EstCoche());
    // Unticking the restriction leaves the non-GAEV field set, so the profile returns to the wider
    // right and does not lose both.
    EXPECT_TRUE(profil.AutModeEnseignant.GestionNonGAEVAutorisee);
    // A joined field sets all of its fields.
    ecrire(PDA_ModifierSonTav, GPDA_Internet, TypeValeurDroitProf::Booleen(true));
    // One tick in the table stands for these four fields, so they have to be written together.
    const auto &s = profil.AutInternet.AutGestionSemaine;
    EXPECT_TRUE(s.ModifierMesCours && s.DeplacerMesCours && s.AjouterProfMesCours &&
                s.ModifierMemoMesCours);
    // A short or missing array reads as zeros, never past its end.
    const TBlocDroitsTav court = TBlocDroitsTav::DepuisOctets(QByteArray(5, '\xFF'));
    // Five bytes of ones make 40 bits, elements 0 to 39. Element 40 would be in the sixth byte,
    // which was not supplied and counts as zero.
    EXPECT_TRUE(court.Contient(0, 39));
    EXPECT_FALSE(court.Contient(0, 40));
    // The block is written back at its full size of 80 bytes, whatever the length it was read
    // from.
    EXPECT_EQ(court.EnOctets().size(), 80);
}

TEST(DroitsProfesseur, CellulesDUneLigne) {
    TypeAffichageProfDroitsAutorisation l{};
    l.FIdGuiDroit = PDA_PreciserTailleMaxDocJoint;
    l.FGPDAs_Possible = GenreEnBit(GPDA_Dorvane) | GenreEnBit(GPDA_Internet);
    // Only this cell gets a value. The stored 5000 is shown as 5, and the Global cell, left
    // without a value, is shown as question marks.
    l.FTabValeur[GPDA_Dorvane] = TypeValeurDroitProf::Entier(5000);
    EXPECT_TRUE(l.EstUnNombre());
    EXPECT_EQ(l.StrDeNombre(GPDA_Dorvane), u"5");
    EXPECT_EQ(l.StrDeNombre(GPDA_Global), u"??");
    EXPECT_TRUE(l.EstGrise(GPDA_Velmar));
    // Global is not one of the possible genres set above, but it stays usable as long as at least
    // one genre is possible.
    EXPECT_FALSE(l.EstGrise(GPDA_Global));
    l.FGPDAs_Possible = 0;
    EXPECT_TRUE(l.EstGrise(GPDA_Global));
    // A row without a right is a category row, which must not be taken for a check box even though
    // it can be ticked as a whole.
    l.FIdGuiDroit = PDA_Nul;
    EXPECT_TRUE(l.EstUneCategorie());
    EXPECT_FALSE(l.EstUneCoche());
}
