/*
 * Exercises the rights profiles of staff and teachers from single record bytes up to whole bases.
 * Current profiles are written and read back, and TraiterArticlesInitiaux is run to see which
 * fixed profiles it checks or creates. For the older layouts, template helpers build the same
 * profile in each record type, read it in a base of a matching version and check the converted
 * rights. Staff rows from old layouts also pass through a synchronisation step when the base has
 * one registered; TEtapeEssai plays that step and leaves a trace of each call.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/SynchronisationAutorisationsPersonnel.h"
#include "stored/personnels/NetAutorisationPersonnel.h"
#include "stored/personnels/NetAutorisationProfesseur.h"
#include "stored/socle/PremierDOrigine.h"

#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/types/DroitsFonctionnels.h"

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
    // A block of rights is opaque to the record: it is written as a four-byte length followed by
    // the bytes themselves.
    n.AutTav = QByteArray("\x01\x02\x03", 3);
    n.AutTavActif = true;
    n.DelaiDeconnexion = 600;
    const QByteArray octets = OctetsEnregistrement(n);
    // The origin takes four bytes here, between the identifier and the label, whereas the staff
    // record further down writes its origin in one.
    EXPECT_TRUE(octets.startsWith(OctetsU32(7) + OctetsU32(OCAPr_Pre_Documentaliste) +
                                  OctetsChaine(QStringLiteral("Doc"))));
    // Reads as length 3, the three bytes, 01 for AutTavActif, 00 for a Boolean left false, then
    // the delay 600. The explicit size 5 is needed because the array ends with a zero byte, at
    // which a plain C string would stop.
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
    // The predefined profile only supplies a full set of rights; its origin is replaced next, so
    // that the row is stored as a user's and not as a second fixed profile.
    TypeAutorisationProfesseur prof =
        b.Base->XiAutorisationProfesseur->ProfilPredefini(OCAPr_Pre_Profil2);
    prof.OrigineCreation = OCAPr_Utilisateur;
    prof.Libelle = QStringLiteral("Principal adjoint");
    // A block of another size than the one above, filled with one repeated value: it has to come
    // back byte for byte, whatever it would mean as rights.
    prof.AutTav = QByteArray(80, '\x5A');
    // Inverted and not set, so the right is certain to differ from the predefined profile's.
    prof.AutModeEnseignant.SaisieNotes = !prof.AutModeEnseignant.SaisieNotes;
    b.Base->XiAutorisationProfesseur->Creer(prof);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// An origin beyond the enumeration is reported; the profile is kept as a user's.
TEST(NetAutorisations, OrigineInconnue) {
    TBasesEcole cible(false);
    TypeNetAutorisationProfesseur n{};
    n.Ident = 3;
    // The record holds the origin as a plain number, so a value outside the enumeration can be
    // written without a cast.
    n.OrigineCreation = 9;
    n.Libelle = QStringLiteral("Inconnu");
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetAutorisationProfesseur>(KTagAutorisationProfesseur, {n}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Origine de profil inconnue : 9")))
        << erreurs.toStdString();
    const TXiAutorisationProfesseur &t = *cible.Base->XiAutorisationProfesseur;
    // Looked up by label, since the origin is the very thing that was replaced.
    const TypeAutorisationProfesseur *p = t.Get(t.NumeroDeLibelle(QStringLiteral("Inconnu")));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OrigineCreation, OCAPr_Utilisateur);
}

// A base without the fixture's profiles: only checking makes none, but a teacher's user
// profile "Profil 2" takes the origin all the same; then the staff's "Profil 1" (reserved, the
// default of new staff rows) and the three teachers' profiles are made, once.
TEST(NetAutorisations, ProfilsFixes) {
    // The tables are emptied and then asserted empty, because the counts 1 and 3 expected further
    // down include every row present.
    TBasesEcole b(false);
    ViderTablesFondatrices(b.Net->Tables);
    TXiAutorisationPersonnel &personnels = *b.Base->XiAutorisationPersonnel;
    TXiAutorisationProfesseur &profs = *b.Base->XiAutorisationProfesseur;
    ASSERT_EQ(personnels.NombreArticles(), 0);
    ASSERT_EQ(profs.NombreArticles(), 0);
    TypeAutorisationProfesseur mien;
    profs.ValeursParDefautDe(mien);
    // Only the label links this row to the fixed profile; its origin is still the default one when
    // the check runs.
    mien.Libelle = LibelleOrigineCreationAutorisationProfesseur(OCAPr_Pre_Profil2);
    // Inverted so that the user's value can be told from a new profile's: if the row were replaced
    // by the predefined one later, the comparison of AutTavActif in the loop would show it.
    mien.AutTavActif = !mien.AutTavActif;
    const uint32_t profil2 = profs.Creer(mien);
    // With true the tables are only checked: no row is added, and a default staff profile number
    // of 0 means that there is none. The teacher's row keeps its number but now answers to the
    // origin.
    for (const TClass c :
         {TXiAutorisationPersonnel::ClassType(), TXiAutorisationProfesseur::ClassType()})
        b.Base->TraiterArticlesInitiaux(c, true);
    EXPECT_EQ(personnels.NombreArticles(), 0);
    EXPECT_EQ(personnels.NumeroProfilParDefaut(), 0u);
    EXPECT_EQ(profs.NombreArticles(), 1);
    EXPECT_EQ(profs.NumeroDeOrigineCreation(OCAPr_Pre_Profil2), profil2);
    // The second pass finds the fixed profiles already there; the unchanged counts prove that
    // running the step again adds nothing.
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
        // Being reserved is what the next check relies on: the default profile must not be
        // deletable, since new staff rows refer to it.
        EXPECT_TRUE(personnels.ProfilsReserves().Contains(p1));
        EXPECT_FALSE(personnels.EstSupprimable(p1));
        // The user's adopted row counts as one of the three, so only two are created, the ones
        // checked in the loop below.
        EXPECT_EQ(profs.NombreArticles(), 3);
        EXPECT_EQ(profs.NumeroDeOrigineCreation(OCAPr_Pre_Profil2), profil2);
        EXPECT_EQ(profs.GetArticleExistant(profil2)->AutTavActif, mien.AutTavActif);
        for (const auto o : {OCAPr_Pre_Profil1, OCAPr_Pre_Documentaliste}) {
            const uint32_t n = profs.NumeroDeOrigineCreation(o);
            ASSERT_NE(n, 0u);
            // The expected row takes its rights from ProfilPredefini and its label from the
            // origin, the same label that let the user's row be recognised earlier.
            TypeAutorisationProfesseur attendu = profs.ProfilPredefini(o);
            attendu.Libelle = LibelleOrigineCreationAutorisationProfesseur(o);
            const TypeAutorisationProfesseur &r = *profs.GetArticleExistant(n);
            EXPECT_EQ(r.Libelle, attendu.Libelle);
            EXPECT_EQ(r.AutModeEnseignant, attendu.AutModeEnseignant);
            EXPECT_EQ(r.AutTav, attendu.AutTav);
        }
    }
}

// Both profile tables are read from every layout, each by the layout of its file's version.
TEST(NetAutorisations, Versions) {
    const struct {
        // Version 2017 comes after 27, so 27.9 still belongs to the layout before 2017. The cases
        // x.0.0.0 sit exactly on a limit and already belong to the newer side: 26.0 reads the
        // layout before 27, not the one before 26.
        TypeVersion Version;
        const char *Personnel, *Professeur;
    } cas[] = {
        {{2017, 0, 0, 0}, "TNetAutorisationPersonnel", "TNetAutorisationProfesseur"},
        {{2017, 0, 1, 0}, "TNetAutorisationPersonnel", "TNetAutorisationProfesseur"},
        {{27, 9, 0, 0},
         "TNetAutorisationPersonnelAvant2017",
         "TNetAutorisationProfesseurVuzAvant2017"},
        {{27, 0, 0, 0},
         "TNetAutorisationPersonnelAvant2017",
         "TNetAutorisationProfesseurVuzAvant2017"},
        {{26, 5, 0, 0},
         "TNetAutorisationPersonnelAvant27",
         "TNetAutorisationProfesseurVUZAvant27_0_0"},
        {{26, 0, 0, 0},
         "TNetAutorisationPersonnelAvant27",
         "TNetAutorisationProfesseurVUZAvant27_0_0"},
        {{25, 9, 0, 0},
         "TNetAutorisationPersonnelAvant26",
         "TNetAutorisationProfesseurVUZAvant26_0_0"},
        {{16, 0, 0, 0},
         "TNetAutorisationPersonnelAvant26",
         "TNetAutorisationProfesseurVUZAvant26_0_0"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Version.EnChaine().toStdString());
        const TBasesEcole b(false, c.Version);
        // ClassName is called through these pointers below, so a missing table must end the test
        // here.
        ASSERT_NE(b.Net->Table(KTagAutorisationPersonnel), nullptr);
        ASSERT_NE(b.Net->Table(KTagAutorisationProfesseur), nullptr);
        EXPECT_EQ(b.Net->Table(KTagAutorisationPersonnel)->ClassName(),
                  QString::fromLatin1(c.Personnel));
        EXPECT_EQ(b.Net->Table(KTagAutorisationProfesseur)->ClassName(),
                  QString::fromLatin1(c.Professeur));
    }
    // CasStockageFaux returns the cases whose answer differs from the one listed, so an empty text
    // means that all agree. PKV_DIZUDO is bracketed at 19 and 20, PKV_TAV at 15 and 16.
    EXPECT_EQ(CasStockageFaux(KTagAutorisationProfesseur, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                           {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                           {PKV_TAV, {15, 0, 0, 0}, false},
                                                           {PKV_TAV, {16, 0, 0, 0}, true},
                                                           {PKV_DORVANE, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}

namespace {

// A timetable-rights block with rights 162 and 173 and without 205: the upgrade to 27 gives
// 205 (copied from 162), the step to 2017 takes 173 away.
QByteArray DroitsTavAnciens() {
    TypeDroitsFonctionnels d;
    d.Droits2.Inclure(162);
    d.Droits1.Inclure(173);
    QByteArray r;
    // The block is packed for GA_Modif and must be unpacked for the same genre, as the reading
    // helper does after the conversion.
    DroitsEnOctets(d, GA_Modif, r);
    return r;
}

// Writes one known and one unknown profile in an old layout, reads them and checks the conversion.
// V is the type of the AutVelmar rights and M that of both teacher modes; they must match
// AVersion. AAvant27 tells whether the timetable rights go through the upgrade to 27. A failed
// ASSERT leaves only this helper, so the caller still tries its other layouts.
template <class V, class M>
void LireProfesseurAncien(const TypeVersion &AVersion, const QString &AClasse, bool AAvant27) {
    SCOPED_TRACE(AClasse.toStdString());
    TBasesEcole cible(false, AVersion);
    // Makes sure the version picked the intended layout before any record is written: with another
    // one, the bytes would be read in a form they were not written in.
    ASSERT_EQ(cible.Net->Table(KTagAutorisationProfesseur)->ClassName(), AClasse);
    TXiAutorisationProfesseur &t = *cible.Base->XiAutorisationProfesseur;
    TypeNetAutorisationProfesseurAncien<V, M> n{};
    n.Ident = 6;
    n.OrigineCreation = OCAPr_Pre_Profil2;
    n.Libelle = QStringLiteral("Adjoints é😀");
    // Each rights record gets a pattern of its own: SaisieNotes in the first two,
    // CreationSousService in the third. The checks also require the opposite right to be absent,
    // so rights landing in the wrong record would be noticed.
    n.AutVelmar.SaisieNotes = true;
    n.AutModeEnseignant.SaisieNotes = true;
    n.AutInternet.CreationSousService = true;
    n.AutTav = DroitsTavAnciens();
    n.AutTavActif = true;
    n.DeconnexionAuto = true;
    n.DelaiDeconnexion = 900;
    // A second record in the same file, with an origin outside the enumeration: its error must not
    // stop the first from being read.
    TypeNetAutorisationProfesseurAncien<V, M> inconnu{};
    inconnu.Ident = 7;
    inconnu.OrigineCreation = 12;
    inconnu.Libelle = QStringLiteral("Venu d'ailleurs");
    const QString erreurs =
        cible.Lire(FichierAncien(KTagAutorisationProfesseur, QList{n, inconnu}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Origine de profil inconnue : 12")))
        << erreurs.toStdString();
    const uint32_t numero = t.NumeroDeOrigineCreation(OCAPr_Pre_Profil2);
    ASSERT_NE(numero, 0u);
    const TypeAutorisationProfesseur &p = *t.GetArticleExistant(numero);
    EXPECT_EQ(p.Ident, 6u);
    EXPECT_EQ(p.Libelle, n.Libelle);
    EXPECT_TRUE(p.AutTavActif);
    EXPECT_TRUE(p.DeconnexionAuto);
    EXPECT_EQ(p.DelaiDeconnexion, 900u);
    // What the old record stores.
    EXPECT_TRUE(p.AutVelmar.SaisieNotes);
    EXPECT_FALSE(p.AutVelmar.CreationSousService);
    EXPECT_TRUE(p.AutModeEnseignant.SaisieNotes);
    EXPECT_FALSE(p.AutInternet.SaisieNotes);
    EXPECT_TRUE(p.AutInternet.CreationSousService);
    // A right a new profile has that the old record withholds stays withheld; one every
    // conversion grants is granted in both teacher modes.
    TypeAutorisationProfesseur nouveau;
    t.ValeursParDefautDe(nouveau);
    // A precondition for the two checks that follow: if a new profile lacked this right, finding
    // it withheld would say nothing about the old record having the last word.
    ASSERT_TRUE(nouveau.AutModeEnseignant.AccesOrientation);
    EXPECT_FALSE(p.AutModeEnseignant.AccesOrientation);
    EXPECT_FALSE(p.AutInternet.AccesOrientation);
    EXPECT_TRUE(p.AutModeEnseignant.AutAlerte);
    EXPECT_TRUE(p.AutInternet.AutAlerte);
    // The timetable rights: the whole upgrade before 27, the last step from 27.
    TypeDroitsFonctionnels tav;
    // The block kept in the row is unpacked again to test single rights, since the conversion may
    // have changed its bytes.
    OctetsEnDroits(tav, GA_Modif, p.AutTav);
    EXPECT_FALSE(tav.Droits1.Contient(173));
    // Right 205 was not in the block, so it can only come from the copy of 162 made in the upgrade
    // to 27. A file already at 27 skips that copy and must not gain it, while 162 itself stays in
    // both cases.
    EXPECT_EQ(tav.Droits2.Contient(205), AAvant27);
    EXPECT_TRUE(tav.Droits2.Contient(162));
    // The unknown origin: kept as a user's profile.
    const TypeAutorisationProfesseur *autre = t.Get(t.NumeroDeLibelle(inconnu.Libelle));
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(autre->OrigineCreation, OCAPr_Utilisateur);
}

} // namespace
namespace {

// Notes each row the step is given, and grants the school's home page so that the test sees
// what the step made of the row.
class TEtapeEssai : public TObjetInterfacable, public ISynchronisationAutorisationsPersonnel {
    TAV_INTERFACES(TEtapeEssai, TObjetInterfacable, ISynchronisationAutorisationsPersonnel)
public:
    explicit TEtapeEssai(TXiAutorisationPersonnel &ATable)
        : TObjetInterfacable(true), FTable(ATable) {}
    // Receives the number of a row already converted and the profile to adjust. The note is taken
    // first, so it holds the label as the conversion left it.
    void SynchroniserLigneConvertie(uint32_t ANumero, TypeAutorisationPersonnel &AProfil) override {
        Lignes.append({ANumero, AProfil.Libelle});
        // The conversion alone leaves this right withheld, so finding it granted proves that the
        // step ran and that its change was kept.
        AProfil.Autorisations[MCP_Net].AutInfos.AccesPageAccueil = true;
        // The change is written back to the table because the test looks at the stored row, not at
        // AProfil.
        FTable.Modifier(ANumero, AProfil);
    }
    // Number and label of each row received, in the order of the calls, so a row handed over twice
    // appears twice.
    QList<std::pair<uint32_t, QString>> Lignes;

private:
    // Held by reference: the table belongs to the base under test and has to outlive the calls
    // made to this step.
    TXiAutorisationPersonnel &FTable;
};

// Builds the same profile whatever the type R of the layout's rights, which lets
// VerifierProfilAncien serve all the old layouts. Only one right is granted; the rest stay as the
// empty braces leave them.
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
    // The record sets AccesReleves nowhere. It comes out granted in the entry where ValiderItems
    // was granted and withheld in the other, so the conversion works entry by entry.
    EXPECT_TRUE(p.Autorisations[MCP_Dorvane].AutCompetence.AccesReleves);
    EXPECT_FALSE(p.Autorisations[MCP_Net].AutCompetence.AccesReleves);
    // Holds for every entry, including those the record never touched: rights the layout stores as
    // withheld stay so, AutAlerte is granted by the conversion, and AccesBilansFinCycle comes from
    // a new profile.
    for (const TypeRubriqueAutorisation &r : p.Autorisations) {
        EXPECT_FALSE(r.SaisieAutorisee);
        EXPECT_FALSE(r.AutAbsence.AutoriserSaisie_Absence);
        EXPECT_TRUE(r.AutCommunication.AutAlerte);
        EXPECT_TRUE(r.AutCompetence.AccesBilansFinCycle);
    }
}

// Reads ProfilAncien in the layout with rights of type R, with or without a synchronisation step
// in the base. AVersion must select AClasse, which is asserted before anything is read.
template <class R>
void LireAncien(const TypeVersion &AVersion, const QString &AClasse, bool AAvecEtape) {
    SCOPED_TRACE(AClasse.toStdString());
    TBasesEcole cible(false, AVersion);
    ASSERT_EQ(cible.Net->Table(KTagAutorisationPersonnel)->ClassName(), AClasse);
    TXiAutorisationPersonnel &t = *cible.Base->XiAutorisationPersonnel;
    // Stays null when no step is wanted; the early return further down keeps it from being used in
    // that case.
    TPtr<TEtapeEssai> etape;
    if (AAvecEtape) {
        // The step has to be registered before Lire, since rows are converted and handed to it
        // while the file is read. The pointer is kept to examine the calls afterwards.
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
    // The one right that tells the two runs apart: withheld as converted, granted when the step
    // has run. The checks before it must hold either way.
    const bool accueil = t.GetArticleExistant(n)->Autorisations[MCP_Net].AutInfos.AccesPageAccueil;
    if (!AAvecEtape) {
        EXPECT_FALSE(accueil);
        return;
    }
    // Exactly one call for the one row in the file, with the number under which the row is found
    // in the table afterwards.
    ASSERT_EQ(etape->Lignes.size(), 1);
    EXPECT_EQ(etape->Lignes[0].first, n);
    EXPECT_EQ(etape->Lignes[0].second, QStringLiteral("Surveillants"));
    EXPECT_TRUE(accueil);
}

} // namespace

// The teachers' three older layouts: each rights record converted from a new profile's, the
// timetable rights upgraded from the layout's version.
TEST(NetAutorisations, DispositionsAnciennesDesProfesseurs) {
    // The last argument follows the version: true for 25 and 26.5, which still need the upgrade to
    // 27, and false for 27.0.2, which only needs the step to 2017.
    LireProfesseurAncien<TypeAutorisationVelmarAvant27, TypeAutorisationModeEnseignantAvant26>(
        {25, 0, 0, 0}, QStringLiteral("TNetAutorisationProfesseurVUZAvant26_0_0"), true);
    LireProfesseurAncien<TypeAutorisationVelmarAvant27, TypeAutorisationModeEnseignantAvant27>(
        {26, 5, 0, 0}, QStringLiteral("TNetAutorisationProfesseurVUZAvant27_0_0"), true);
    LireProfesseurAncien<TypeAutorisationVelmar, TypeAutorisationModeEnseignantAvant2017>(
        {27, 0, 2, 0}, QStringLiteral("TNetAutorisationProfesseurVuzAvant2017"), false);
}

// The three older layouts: converted from a new profile's rights, then given to the base's
// synchronisation step, or kept as converted when the base has none.
TEST(NetAutorisations, DispositionsAnciennesDuPersonnel) {
    // Each layout is read once without the step and once with it, in a fresh base each time, so no
    // registered step lingers into the next case.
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
    // The bytes come from a real write of a current base, and the write must itself be free of
    // errors, or the silence of the step below would prove little.
    const QByteArray octets = source.Ecrire(&erreurs);
    ASSERT_EQ(erreurs.toStdString(), "");
    TBasesEcole cible(false);
    // Registered in the same way as for the old layouts, so an empty list of calls means that the
    // step was not invoked, not that it could not be found.
    const TPtr<TEtapeEssai> etape = Creer<TEtapeEssai>(*cible.Base->XiAutorisationPersonnel);
    cible.Base->DictionnaireExtensions().AjouterExtension(
        ISynchronisationAutorisationsPersonnel::IID, TPtr<IInterface>(etape->CommeInterface()));
    EXPECT_EQ(cible.Lire(octets).toStdString(), "");
    EXPECT_TRUE(etape->Lignes.isEmpty());
}
