#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetAutorisationPersonnel.h"
#include "stored/personnels/NetAutorisationProfesseur.h"
#include "stored/socle/PremierDOrigine.h"

#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"

#include <gtest/gtest.h>

// The staff and teacher rights profiles: every right survives a save, the teacher's origin on
// four bytes and his timetable rights' bytes as they are; a new base gets its fixed profiles
// once.

namespace {
const QString KTagAutorisationPersonnel = QStringLiteral("AUTORISATIONPERSONNEL");
const QString KTagAutorisationProfesseur = QStringLiteral("AUTORISATIONPROFESSEUR");
} // namespace

TEST(NetAutorisations, OctetsEtAllerRetour) {
    TypeNetAutorisationProfesseur n{};
    n.Ident = 7;
    n.OrigineCreation = OCAPr_Pre_Documentaliste;
    n.Libelle = QStringLiteral("Doc");
    n.AutTav = QByteArray("\x01\x02\x03", 3);
    n.AutTavActif = true;
    n.DelaiDeconnexion = 600;
    const QByteArray octets = OctetsEnregistrement(n);
    EXPECT_TRUE(octets.startsWith(OctetsU32(7) + OctetsU32(OCAPr_Pre_Documentaliste) +
                                  OctetsChaine(QStringLiteral("Doc"))));
    EXPECT_TRUE(
        octets.endsWith(OctetsU32(3) + QByteArray("\x01\x02\x03\x01\x00", 5) + OctetsU32(600)))
        << octets.toHex().toStdString();
    TypeNetAutorisationPersonnel p{};
    p.Ident = 9;
    p.OrigineCreation = OCAPe_Pre_Profil1;
    p.Libelle = QStringLiteral("P");
    p.DeconnexionAuto = true;
    p.DelaiDeconnexion = 60;
    const QByteArray octetsPersonnel = OctetsEnregistrement(p);
    EXPECT_TRUE(octetsPersonnel.startsWith(OctetsU32(9) + QByteArray(1, char(OCAPe_Pre_Profil1)) +
                                           OctetsChaine(QStringLiteral("P"))));
    EXPECT_TRUE(octetsPersonnel.endsWith(QByteArray(1, '\x01') + OctetsU32(60)));

    TBasesEcole b;
    TypeAutorisationPersonnel personnel;
    b.Base->XiAutorisationPersonnel->ValeursParDefautDe(personnel);
    personnel.Libelle = QStringLiteral("Vie scolaire é😀");
    personnel.Autorisations[MCP_Net].SaisieAutorisee = false;
    personnel.Autorisations[MCP_Dorvane].AutAbsence.AutoriserSaisie_Absence = false;
    personnel.DeconnexionAuto = true;
    personnel.DelaiDeconnexion = 120;
    b.Base->XiAutorisationPersonnel->Creer(personnel);
    TypeAutorisationProfesseur prof =
        b.Base->XiAutorisationProfesseur->ProfilPredefini(OCAPr_Pre_Profil2);
    prof.OrigineCreation = OCAPr_Utilisateur;
    prof.Libelle = QStringLiteral("Principal adjoint");
    prof.AutTav = QByteArray(80, '\x5A');
    prof.AutModeEnseignant.SaisieNotes = !prof.AutModeEnseignant.SaisieNotes;
    b.Base->XiAutorisationProfesseur->Creer(prof);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// An origin beyond the enumeration is reported; the profile is kept as a user's.
TEST(NetAutorisations, OrigineInconnue) {
    TBasesEcole cible(false);
    TypeNetAutorisationProfesseur n{};
    n.Ident = 3;
    n.OrigineCreation = 9;
    n.Libelle = QStringLiteral("Inconnu");
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetAutorisationProfesseur>(KTagAutorisationProfesseur, {n}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Origine de profil inconnue : 9")))
        << erreurs.toStdString();
    const TXiAutorisationProfesseur &t = *cible.Base->XiAutorisationProfesseur;
    const TypeAutorisationProfesseur *p = t.Get(t.NumeroDeLibelle(QStringLiteral("Inconnu")));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OrigineCreation, OCAPr_Utilisateur);
}

// A base without the fixture's profiles: only checking makes none, but a teacher's user
// profile "Profil 2" takes the origin all the same; then the staff's "Profil 1" (reserved, the
// default of new staff rows) and the three teachers' profiles are made, once.
TEST(NetAutorisations, ProfilsFixes) {
    TBasesEcole b(false);
    ViderTablesFondatrices(b.Net->Tables);
    TXiAutorisationPersonnel &personnels = *b.Base->XiAutorisationPersonnel;
    TXiAutorisationProfesseur &profs = *b.Base->XiAutorisationProfesseur;
    ASSERT_EQ(personnels.NombreArticles(), 0);
    ASSERT_EQ(profs.NombreArticles(), 0);
    TypeAutorisationProfesseur mien;
    profs.ValeursParDefautDe(mien);
    mien.Libelle = LibelleOrigineCreationAutorisationProfesseur(OCAPr_Pre_Profil2);
    mien.AutTavActif = !mien.AutTavActif;
    const uint32_t profil2 = profs.Creer(mien);
    for (const TClass c :
         {TXiAutorisationPersonnel::ClassType(), TXiAutorisationProfesseur::ClassType()})
        b.Base->TraiterArticlesInitiaux(c, true);
    EXPECT_EQ(personnels.NombreArticles(), 0);
    EXPECT_EQ(personnels.NumeroProfilParDefaut(), 0u);
    EXPECT_EQ(profs.NombreArticles(), 1);
    EXPECT_EQ(profs.NumeroDeOrigineCreation(OCAPr_Pre_Profil2), profil2);
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        for (const TClass c :
             {TXiAutorisationPersonnel::ClassType(), TXiAutorisationProfesseur::ClassType()})
            b.Base->TraiterArticlesInitiaux(c, false);
        ASSERT_EQ(personnels.NombreArticles(), 1);
        const uint32_t p1 = PremierDOrigine(personnels, OCAPe_Pre_Profil1);
        ASSERT_NE(p1, 0u);
        EXPECT_EQ(personnels.GetArticleExistant(p1)->Libelle,
                  TXiAutorisationPersonnel::LibelleProfilPredefini());
        EXPECT_EQ(personnels.NumeroProfilParDefaut(), p1);
        EXPECT_TRUE(personnels.ProfilsReserves().Contains(p1));
        EXPECT_FALSE(personnels.EstSupprimable(p1));
        EXPECT_EQ(profs.NombreArticles(), 3);
        EXPECT_EQ(profs.NumeroDeOrigineCreation(OCAPr_Pre_Profil2), profil2);
        EXPECT_EQ(profs.GetArticleExistant(profil2)->AutTavActif, mien.AutTavActif);
        for (const auto o : {OCAPr_Pre_Profil1, OCAPr_Pre_Documentaliste}) {
            const uint32_t n = profs.NumeroDeOrigineCreation(o);
            ASSERT_NE(n, 0u);
            TypeAutorisationProfesseur attendu = profs.ProfilPredefini(o);
            attendu.Libelle = LibelleOrigineCreationAutorisationProfesseur(o);
            const TypeAutorisationProfesseur &r = *profs.GetArticleExistant(n);
            EXPECT_EQ(r.Libelle, attendu.Libelle);
            EXPECT_EQ(r.AutModeEnseignant, attendu.AutModeEnseignant);
            EXPECT_EQ(r.AutTav, attendu.AutTav);
        }
    }
}

// Stored from 2017: the layouts of older files are not read yet.
TEST(NetAutorisations, Versions) {
    for (const QString &tag : {KTagAutorisationPersonnel, KTagAutorisationProfesseur}) {
        SCOPED_TRACE(tag.toStdString());
        EXPECT_NE(TBasesEcole(false, {2017, 0, 0, 0}).Net->Table(tag), nullptr);
        EXPECT_EQ(TBasesEcole(false, {27, 0, 2, 0}).Net->Table(tag), nullptr);
    }
}
