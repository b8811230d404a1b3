#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/SynchronisationAutorisationsPersonnel.h"
#include "stored/personnels/NetAutorisationPersonnel.h"
#include "stored/personnels/NetAutorisationProfesseur.h"
#include "stored/socle/PremierDOrigine.h"

#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <utility>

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

// The staff profiles are read from every layout; the teachers' from 2017 only, their older
// layouts not being read yet.
TEST(NetAutorisations, Versions) {
    const struct {
        TypeVersion Version;
        bool Professeurs;
    } cas[] = {{{2017, 0, 0, 0}, true}, {{27, 0, 2, 0}, false}, {{16, 0, 0, 0}, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Version.EnChaine().toStdString());
        const TBasesEcole b(false, c.Version);
        EXPECT_NE(b.Net->Table(KTagAutorisationPersonnel), nullptr);
        EXPECT_EQ(b.Net->Table(KTagAutorisationProfesseur) != nullptr, c.Professeurs);
    }
}

namespace {

// Notes each row the step is given, and grants the school's home page so that the test sees
// what the step made of the row.
class TEtapeEssai : public TObjetInterfacable, public ISynchronisationAutorisationsPersonnel {
    TAV_INTERFACES(TEtapeEssai, TObjetInterfacable, ISynchronisationAutorisationsPersonnel)
public:
    explicit TEtapeEssai(TXiAutorisationPersonnel &ATable)
        : TObjetInterfacable(true), FTable(ATable) {}
    void SynchroniserLigneConvertie(uint32_t ANumero, TypeAutorisationPersonnel &AProfil) override {
        Lignes.append({ANumero, AProfil.Libelle});
        AProfil.Autorisations[MCP_Net].AutInfos.AccesPageAccueil = true;
        FTable.Modifier(ANumero, AProfil);
    }
    QList<std::pair<uint32_t, QString>> Lignes;

private:
    TXiAutorisationPersonnel &FTable;
};

template <class R> TypeNetAutorisationPersonnelAncien<R> ProfilAncien() {
    TypeNetAutorisationPersonnelAncien<R> n{};
    n.Ident = 4;
    n.Libelle = QStringLiteral("Surveillants");
    n.DeconnexionAuto = true;
    n.DelaiDeconnexion = 300;
    n.Autorisations[MCP_Dorvane].AutCompetence.ValiderItems = true;
    return n;
}

// What every older layout gives the row of ProfilAncien: its own fields, the rights it stores,
// what the conversion sets, and the defaults of a new profile for the rights it lacks (the
// end-of-cycle reports, in no older layout).
void VerifierProfilAncien(const TXiAutorisationPersonnel &ATable, uint32_t ANumero) {
    const TypeAutorisationPersonnel &p = *ATable.GetArticleExistant(ANumero);
    EXPECT_EQ(p.Ident, 4u);
    EXPECT_EQ(p.OrigineCreation, OCAPe_Utilisateur);
    EXPECT_TRUE(p.DeconnexionAuto);
    EXPECT_EQ(p.DelaiDeconnexion, 300u);
    EXPECT_TRUE(p.Autorisations[MCP_Dorvane].AutCompetence.ValiderItems);
    EXPECT_TRUE(p.Autorisations[MCP_Dorvane].AutCompetence.AccesReleves);
    EXPECT_FALSE(p.Autorisations[MCP_Net].AutCompetence.AccesReleves);
    for (const TypeRubriqueAutorisation &r : p.Autorisations) {
        EXPECT_FALSE(r.SaisieAutorisee);
        EXPECT_FALSE(r.AutAbsence.AutoriserSaisie_Absence);
        EXPECT_TRUE(r.AutCommunication.AutAlerte);
        EXPECT_TRUE(r.AutCompetence.AccesBilansFinCycle);
    }
}

template <class R>
void LireAncien(const TypeVersion &AVersion, const QString &AClasse, bool AAvecEtape) {
    SCOPED_TRACE(AClasse.toStdString());
    TBasesEcole cible(false, AVersion);
    ASSERT_EQ(cible.Net->Table(KTagAutorisationPersonnel)->ClassName(), AClasse);
    TXiAutorisationPersonnel &t = *cible.Base->XiAutorisationPersonnel;
    TPtr<TEtapeEssai> etape;
    if (AAvecEtape) {
        etape = Creer<TEtapeEssai>(t);
        cible.Base->DictionnaireExtensions().AjouterExtension(
            ISynchronisationAutorisationsPersonnel::IID, TPtr<IInterface>(etape->CommeInterface()));
    }
    const QString erreurs = cible.Lire(FichierAncien<TypeNetAutorisationPersonnelAncien<R>>(
        KTagAutorisationPersonnel, {ProfilAncien<R>()}));
    EXPECT_EQ(erreurs.toStdString(), "");
    const uint32_t n = t.NumeroDeLibelle(QStringLiteral("Surveillants"));
    ASSERT_NE(n, 0u);
    VerifierProfilAncien(t, n);
    const bool accueil = t.GetArticleExistant(n)->Autorisations[MCP_Net].AutInfos.AccesPageAccueil;
    if (!AAvecEtape) {
        EXPECT_FALSE(accueil);
        return;
    }
    ASSERT_EQ(etape->Lignes.size(), 1);
    EXPECT_EQ(etape->Lignes[0].first, n);
    EXPECT_EQ(etape->Lignes[0].second, QStringLiteral("Surveillants"));
    EXPECT_TRUE(accueil);
}

} // namespace

// The three older layouts: converted from a new profile's rights, then given to the base's
// synchronisation step, or kept as converted when the base has none.
TEST(NetAutorisations, DispositionsAnciennesDuPersonnel) {
    for (const bool etape : {false, true}) {
        SCOPED_TRACE(etape);
        LireAncien<TypeRubriqueAutorisationAvant26>(
            {25, 0, 0, 0}, QStringLiteral("TNetAutorisationPersonnelAvant26"), etape);
        LireAncien<TypeRubriqueAutorisationAvant27>(
            {26, 5, 0, 0}, QStringLiteral("TNetAutorisationPersonnelAvant27"), etape);
        LireAncien<TypeRubriqueAutorisationAvant2017>(
            {27, 0, 2, 0}, QStringLiteral("TNetAutorisationPersonnelAvant2017"), etape);
    }
}

// The current layout runs no step: its rows are already in step.
TEST(NetAutorisations, DispositionCouranteSansEtape) {
    TBasesEcole source;
    TypeAutorisationPersonnel p;
    source.Base->XiAutorisationPersonnel->ValeursParDefautDe(p);
    p.Libelle = QStringLiteral("Surveillants");
    source.Base->XiAutorisationPersonnel->Creer(p);
    QString erreurs;
    const QByteArray octets = source.Ecrire(&erreurs);
    ASSERT_EQ(erreurs.toStdString(), "");
    TBasesEcole cible(false);
    const TPtr<TEtapeEssai> etape = Creer<TEtapeEssai>(*cible.Base->XiAutorisationPersonnel);
    cible.Base->DictionnaireExtensions().AjouterExtension(
        ISynchronisationAutorisationsPersonnel::IID, TPtr<IInterface>(etape->CommeInterface()));
    EXPECT_EQ(cible.Lire(octets).toStdString(), "");
    EXPECT_TRUE(etape->Lignes.isEmpty());
}
