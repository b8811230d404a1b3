/*
 * Checks the profiles of teacher rights: what a new or predefined profile contains, how the
 * application information changes it, and how older rights are brought to the current form. Tests
 * on the table share a fixture that builds a fresh base and lets the test alter the country,
 * product or kind of application before asking for a profile. The converter tests need no base:
 * they turn rights into a block of bytes, convert it for a given version and read it back, so that
 * they compare rights and not raw bytes.
 */
#include "school/personnels/AutorisationProfesseur.h"

#include "core/systeme/InformationApplicationTest.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/AutorisationModeEnseignant.h"
#include "school/personnels/AutorisationVelmar.h"
#include "school/personnels/ConvertisseurDroitProfDeTAV.h"
#include "school/personnels/OrigineCreationAutorisationProfesseur.h"
#include "school/types/DroitsFonctionnels.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct AutorisationProfesseur : ::testing::Test {
    // Has to stay the first member: P and Information are taken from it, and members are
    // initialised in the order of their declaration.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAutorisationProfesseur &P = *Base->XiAutorisationProfesseur;
    // The base's application information.
    TInformationApplicationTest *Information = Base->Information.get();

    // Takes the application information out of the base's dictionary, and nothing puts it back, so
    // a test calls this after its checks that need the information.
    void SansInformation() {
        Base->DictionnaireExtensions().SupprimerExtension(IInformationApplication::IID);
    }
    // The values are computed at the time of the call, so any change to Information has to come
    // before it to have an effect.
    TypeAutorisationProfesseur Nouveau() const {
        TypeAutorisationProfesseur r;
        P.ValeursParDefautDe(r);
        return r;
    }
};

// Reads with GA_Modif, the same kind that Octets writes with; the two have to agree for a round
// trip to give the same rights.
TypeDroitsFonctionnels Lire(const QByteArray &AOctets) {
    TypeDroitsFonctionnels r;
    OctetsEnDroits(r, GA_Modif, AOctets);
    return r;
}

// Every right a teacher's block may hold.
TypeDroitsFonctionnels ToutPourUnProfesseur() {
    TypeDroitsFonctionnels r;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int n = 0; n < 256; ++n) {
        r.Droits1.Inclure(uint8_t(n));
        r.Droits2.Inclure(uint8_t(n));
    }
    // Removes the rights this kind of block cannot hold. Without it, the expected rights could
    // include some that do not survive the trip through bytes.
    RestreindreDroitsSelonGenre(r, GA_Modif);
    return r;
}

QByteArray Octets(TypeDroitsFonctionnels AValeur) {
    QByteArray r;
    DroitsEnOctets(AValeur, GA_Modif, r);
    return r;
}

} // namespace

// The two connection modes do not start alike: the spelling checker belongs to AutModeEnseignant
// and the holidays to AutInternet, so each is checked as present in one and absent in the other.
TEST_F(AutorisationProfesseur, ProfilUtilisateur) {
    const TypeAutorisationProfesseur r = Nouveau();
    EXPECT_EQ(r.OrigineCreation, OCAPr_Utilisateur);
    EXPECT_TRUE(r.AutModeEnseignant.AccesCorrecteurOrthographique);
    EXPECT_FALSE(r.AutInternet.AccesCorrecteurOrthographique);
    EXPECT_TRUE(r.AutInternet.AccesVacances);
    EXPECT_FALSE(r.AutModeEnseignant.AccesVacances);
    EXPECT_TRUE(r.AutModeEnseignant.AutCahierDeTexte.CreerCategoriesCDT);
    EXPECT_EQ(r.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
    EXPECT_EQ(r.AutInternet.AutGestionSemaine.NbCyclesAvantConsult, 62u);
    EXPECT_TRUE(r.AutModeEnseignant.AutFeuilleAppel.ReglerAbsenceAdministrativement);
    EXPECT_FALSE(r.AutModeEnseignant.Droit1NonUtilise);
    EXPECT_TRUE(r.AutVelmar.AccesCorrecteurOrthographique && r.AutVelmar.AccesHistorique);
    EXPECT_FALSE(r.AutVelmar.SaisieNotes || r.AutVelmar.AutProfPrincipal.SaisieAppGenerale);
    EXPECT_EQ(r.DelaiDeconnexion, 7200u);
    EXPECT_FALSE(r.DeconnexionAuto);
    EXPECT_TRUE(r.AutTavActif);
    EXPECT_EQ(r.AutTav, TConvertisseurDroitProfDeTAV().DroitsParDefaut(OCAPr_Utilisateur));
    EXPECT_EQ(r.AutTav.size(), 80);
}

// The application information decides the logbook categories, the Italian profile and
// whether the timetable rights are in force.
TEST_F(AutorisationProfesseur, SelonLInformationApplication) {
    // The Italian profile differs in both modes: the spelling checker, which AutModeEnseignant
    // otherwise has, is withdrawn, and rights such as ModifCoefGeneral are given. The Velmar
    // rights are left empty.
    Information->FPays = ITALIE;
    const TypeAutorisationProfesseur italie = Nouveau();
    for (const auto *m : {&italie.AutModeEnseignant, &italie.AutInternet}) {
        EXPECT_FALSE(m->AutCahierDeTexte.CreerCategoriesCDT);
        EXPECT_TRUE(m->AccesTAVClasses && m->ModifCoefGeneral && m->AutCompetence.AccesReleves);
        EXPECT_FALSE(m->AccesCorrecteurOrthographique);
    }
    EXPECT_TRUE(italie.AutInternet.AutoriserEnvoieMailEtablissement);
    EXPECT_FALSE(italie.AutModeEnseignant.AutoriserEnvoieMailEtablissement);
    EXPECT_EQ(italie.AutVelmar, TypeAutorisationVelmar{});

    Information->FPays = BELGIQUE;
    EXPECT_FALSE(Nouveau().AutModeEnseignant.AutCahierDeTexte.CreerCategoriesCDT);

    // The timetable rights are out of force only for the data server of PKV_DORVANE. Its client
    // and the PKV_TAV server both have them, so neither the product nor the kind decides alone.
    const struct {
        TypeProduitOrlek Produit;
        TypeGenreApplicationOrlek Genre;
        bool Actif;
    } cas[] = {{PKV_DORVANE, GAI_ServeurDonnees, false},
               {PKV_DORVANE, GAI_Client, true},
               {PKV_TAV, GAI_ServeurDonnees, true}};
    for (const auto &c : cas) {
        Information->FProduit = c.Produit;
        Information->FGenre = c.Genre;
        EXPECT_EQ(Nouveau().AutTavActif, c.Actif) << int(c.Produit) << int(c.Genre);
    }

    SansInformation();
    const TypeAutorisationProfesseur sans = Nouveau();
    // Without information the logbook categories are refused, as for Belgium, but the spelling
    // checker stays, unlike in the Italian profile, and the timetable rights are in force.
    EXPECT_FALSE(sans.AutModeEnseignant.AutCahierDeTexte.CreerCategoriesCDT);
    EXPECT_TRUE(sans.AutModeEnseignant.AccesCorrecteurOrthographique);
    EXPECT_TRUE(sans.AutTavActif);
}

TEST_F(AutorisationProfesseur, ProfilsPredefinis) {
    const TypeAutorisationProfesseur profil2 = P.ProfilPredefini(OCAPr_Pre_Profil2);
    // The same default rights of a main teacher have to appear in all three parts of the second
    // profile, so one expected record serves the three comparisons.
    const TypeAutorisationProfPrincipal principal =
        TXiAutorisationProfesseur::DroitsProfPrincipalParDefaut();
    EXPECT_EQ(profil2.AutVelmar.AutProfPrincipal, principal);
    EXPECT_EQ(profil2.AutModeEnseignant.AutProfPrincipal, principal);
    EXPECT_EQ(profil2.AutInternet.AutProfPrincipal, principal);
    EXPECT_TRUE(profil2.AutVelmar.AccesOrientation);
    EXPECT_TRUE(profil2.AutModeEnseignant.AutTrombinoscope.ModifPhotoEleve);
    EXPECT_TRUE(profil2.AutInternet.AutCompetence.ValiderCompetences);
    EXPECT_EQ(profil2.AutTav, TConvertisseurDroitProfDeTAV().DroitsParDefaut(OCAPr_Pre_Profil2));
    // Guards the line above: it would also hold if the converter gave the same block for every
    // origin.
    EXPECT_NE(profil2.AutTav, Nouveau().AutTav);

    const TypeAutorisationProfesseur documentaliste = P.ProfilPredefini(OCAPr_Pre_Documentaliste);
    EXPECT_TRUE(documentaliste.AutModeEnseignant.AccesATousLesEleves &&
                documentaliste.AutInternet.AccesATousLesEleves);
    EXPECT_TRUE(documentaliste.AutModeEnseignant.AccesServiceAutreProfs);
    // Shows that the access to other teachers' services comes with the librarian's profile and not
    // with predefined profiles in general.
    EXPECT_FALSE(P.ProfilPredefini(OCAPr_Pre_Profil1).AutModeEnseignant.AccesServiceAutreProfs);

    // The shared base holds the three, which can be neither changed nor deleted.
    const uint32_t profil1 = P.NumeroProfilParDefaut();
    ASSERT_NE(profil1, 0u);
    EXPECT_EQ(P.LibelleDeProfil(profil1), u"Profil 1"_s);
    EXPECT_EQ(P.NumeroDeLibelle(u"Professeur documentaliste"_s), P.NumeroProfilDocumentaliste());
    EXPECT_FALSE(P.EstModifiable(profil1) || P.EstSupprimable(profil1));
    // A number that belongs to no profile is refused for both operations and raises no exception.
    EXPECT_FALSE(P.EstModifiable(999) || P.EstSupprimable(999));
    TypeAutorisationProfesseur r = Nouveau();
    r.Libelle = u"Remplaçants"_s;
    const uint32_t utilisateur = P.Creer(r);
    EXPECT_TRUE(P.EstModifiable(utilisateur) && P.EstSupprimable(utilisateur));
    // A user profile now exists, yet its origin leads to 0: several profiles may share that
    // origin, so it cannot identify one.
    EXPECT_EQ(P.NumeroDeOrigineCreation(OCAPr_Utilisateur), 0u);

    P.Vider();
    EXPECT_EQ(P.NumeroProfilParDefaut(), 0u);
    // The same record can be created again once the table is empty, and it must not take over the
    // role of default profile.
    P.Creer(r);
    EXPECT_EQ(P.NumeroProfilParDefaut(), 0u);
}

TEST(ConvertisseurDroitProfDeTAV, Version2017EtAutres) {
    TConvertisseurDroitProfDeTAV c;
    TypeDroitsFonctionnels avant = ToutPourUnProfesseur();
    // Rights 230 and 106 are removed first so that their return is visible. The conversion also
    // withdraws 173 and 234; the comparison of the whole record shows that nothing else changes.
    avant.Droits2.Exclure(230);
    avant.Droits2.Exclure(106);
    TypeDroitsFonctionnels attendu = avant;
    attendu.Droits1.Exclure(173);
    attendu.Droits2.Inclure(230);
    attendu.Droits2.Exclure(234);
    attendu.Droits2.Inclure(106);
    EXPECT_EQ(Lire(c.Convertir(2017, Octets(avant))), attendu);

    // For the other versions listed the bytes come back untouched: even these three, far short of
    // a full block, are neither padded nor converted.
    const QByteArray quelconque("\x01\x02\x03", 3);
    for (const uint32_t version : {0u, 26u, 28u, 2016u, 2018u})
        EXPECT_EQ(c.Convertir(version, quelconque), quelconque) << version;
}

TEST(ConvertisseurDroitProfDeTAV, Version27) {
    TConvertisseurDroitProfDeTAV c;
    // 162 held: 222 and 170 kept, 205 gained.
    TypeDroitsFonctionnels avec162 = ToutPourUnProfesseur();
    // Taken out so that finding it after the conversion proves it was granted because 162 is held.
    avec162.Droits2.Exclure(205);
    const TypeDroitsFonctionnels apres = Lire(c.Convertir(27, Octets(avec162)));
    EXPECT_TRUE(apres.Droits2.Contient(222));
    EXPECT_TRUE(apres.Droits1.Contient(170));
    EXPECT_TRUE(apres.Droits2.Contient(205));
    EXPECT_EQ(apres.NbAvant, 62u);
    // The last step ran too.
    EXPECT_FALSE(apres.Droits1.Contient(173));
    EXPECT_FALSE(apres.Droits2.Contient(234));

    // The opposite case: without 162, the rights 222 and 170 are withdrawn although the block held
    // them, and 205 is not granted either.
    TypeDroitsFonctionnels sans162 = ToutPourUnProfesseur();
    sans162.Droits2.Exclure(162);
    const TypeDroitsFonctionnels r = Lire(c.Convertir(27, Octets(sans162)));
    EXPECT_FALSE(r.Droits2.Contient(222) || r.Droits2.Contient(205));
    EXPECT_FALSE(r.Droits1.Contient(170));

    // One right of a group brings the whole group; 117 brings 119.
    TypeDroitsFonctionnels groupe;
    // With only 92 and 117 set, the other rights found afterwards must come from the conversion:
    // 92 brings 90 and 210, for instance, and 117 brings 116, 118 and 119.
    groupe.Droits2.Inclure(92);
    groupe.Droits1.Inclure(117);
    const TypeDroitsFonctionnels g = Lire(c.Convertir(27, Octets(groupe)));
    EXPECT_TRUE(g.Droits2.Contient(90) && g.Droits2.Contient(210));
    EXPECT_TRUE(g.Droits1.Contient(119) && g.Droits1.Contient(116) && g.Droits1.Contient(118));
    EXPECT_TRUE(g.Droits2.Contient(89));
    EXPECT_TRUE(g.Droits2.Contient(106)); // copied from 90 by the last step
}

// A damaged or older block shorter than 80 bytes is read as far as it goes.
TEST(ConvertisseurDroitProfDeTAV, BlocCourt) {
    TConvertisseurDroitProfDeTAV c;
    const QByteArray complet = Octets(ToutPourUnProfesseur());
    for (const uint32_t version : {27u, 2017u}) {
        // Half a block goes in and a full one of 80 bytes comes out. The count NbApres then reads
        // 0, and right 240 is present in the result. An empty block also gives 80 bytes.
        const QByteArray r = c.Convertir(version, complet.left(40));
        ASSERT_EQ(r.size(), 80);
        const TypeDroitsFonctionnels lu = Lire(r);
        EXPECT_EQ(lu.NbApres, 0u);
        EXPECT_TRUE(lu.Droits2.Contient(240));
        EXPECT_EQ(c.Convertir(version, QByteArray()).size(), 80);
    }
}

// A teacher mode of an older layout converted from a profile's record keeps the rights the
// layout lacks as that profile has them: the librarian's access to every pupil, which no older
// layout stores, is not withdrawn; from a cleared record it would be.
TEST_F(AutorisationProfesseur, AncienneDispositionGardeLesDefauts) {
    const TypeAutorisationModeEnseignant depart =
        P.ProfilPredefini(OCAPr_Pre_Documentaliste).AutModeEnseignant;
    // These two conditions make the checks below meaningful: the starting profile must hold one
    // right that the old layouts lack and one that they store.
    ASSERT_TRUE(depart.AccesATousLesEleves);
    ASSERT_TRUE(depart.SaisieNotes);
    const TypeAutorisationModeEnseignantAvant26 a26{};
    const TypeAutorisationModeEnseignantAvant27 a27{};
    const TypeAutorisationModeEnseignantAvant2017 a2017{};
    const struct {
        const char *Disposition;
        TypeAutorisationModeEnseignant Depuis, Vide;
    } cas[] = {{"26", a26.Convert(depart), a26.Convert()},
               {"27", a27.Convert(depart), a27.Convert()},
               {"2017", a2017.Convert(depart), a2017.Convert()}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Disposition);
        EXPECT_TRUE(c.Depuis.AccesATousLesEleves);
        EXPECT_FALSE(c.Vide.AccesATousLesEleves);
        // Stored by every older layout: the old record's value.
        EXPECT_FALSE(c.Depuis.SaisieNotes);
        // Granted by the conversion itself, whichever layout the record comes from.
        EXPECT_TRUE(c.Depuis.AutAlerte);
    }
}
