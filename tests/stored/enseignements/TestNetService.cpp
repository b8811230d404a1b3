/*
 * Checks that services keep their fields when a base is written and read back, that records of the
 * layout below 27 become current services, and that the record's bytes keep their order.
 * CadreServices fills a base with the rows a service refers to, and ServiceAncien turns the
 * numbers of those rows into the identifiers a stored record holds. The frame has to be in the
 * target base before an old file is read, because the identifiers in the records are looked up in
 * that base's own tables.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetService.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagService = QStringLiteral("SERVICE");

// A class, a group, a subject and its sub-subject, made alike in every base.
struct TCadreServices {
    // These are row numbers, valid only in the base that made them; a stored record needs the
    // identifier that IdentDeNumero gives for each.
    uint32_t Classe, Groupe, Matiere, SousMatiere, Professeur;
};
TCadreServices CadreServices(TBaseEcoleEssai &ABase) {
    TCadreServices c{};
    c.Classe = CreerClasseStockable(ABase, QStringLiteral("3A"));
    TypeGroupe g;
    ABase.XiGroupe->ValeursParDefautDe(g);
    g.NomTav = g.NomDorvane = QStringLiteral("G1");
    c.Groupe = ABase.XiGroupe->Creer(g);
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("FRANC");
    c.Matiere = ABase.XiMatiere->Creer(m);
    // The sub-subject holds its subject's number, so the subject is created first.
    c.SousMatiere =
        ABase.XiSousMatiere->Creer(TypeSousMatiere{0, c.Matiere, QStringLiteral("Ortho")});
    // A base read into lost its reserved teachers with its stored tables.
    CreerReserveesDesCours(ABase);
    // With false the missing rows are really made, not only checked; the undesignated teacher
    // asked for next is among the rows this relies on.
    ABase.TraiterArticlesInitiaux(TXiProfesseur::ClassType(), false);
    c.Professeur = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    return c;
}

// A service record of the layout below 27 naming the frame by identifiers.
TypeNetServiceAvant27_0_0 ServiceAncien(const TBaseEcoleEssai &ABase, const TCadreServices &AC,
                                        uint32_t AIdent, bool AEstService, bool AClasse,
                                        bool AGroupe) {
    // Zeroing the record makes each field not named below 0 or false, so the tests know its whole
    // content.
    TypeNetServiceAvant27_0_0 r{};
    r.Ident = AIdent;
    r.EstService = AEstService;
    r.AfficherMoyenneRegroupement = r.Facultatif = true;
    // The service names itself as its parent. The reading test expects this very value back, so
    // the link stays an identifier and is not turned into a row number.
    r.IdentServicePere = AIdent;
    // One field serves two tables: EstService decides whether it holds the identifier of a subject
    // or of a sub-subject, and the reader has to choose its table by the same flag.
    r.IdentMatiere = AEstService ? ABase.XiMatiere->IdentDeNumero(AC.Matiere)
                                 : ABase.XiSousMatiere->IdentDeNumero(AC.SousMatiere);
    r.IdentProfesseur = ABase.XiProfesseur->IdentDeNumero(AC.Professeur);
    // 0 means that the service has no class, and likewise below no group.
    r.IdentClasse = AClasse ? ABase.XiClasse->IdentDeNumero(AC.Classe) : 0;
    r.IdentGroupe = AGroupe ? ABase.XiGroupe->IdentDeNumero(AC.Groupe) : 0;
    // No row is made here for 99. The reading test accepts two missing-article errors in all and
    // both come from another record, so this link must raise none.
    r.IdentRelationMatiereMEFGEP = 99;
    r.OrdreDansReleve = 4;
    r.VolumeHoraire.Valeur = 0.125;
    r.VisibleDansReleve = true;
    return r;
}

} // namespace

// A subject service of a class and a sub-subject service of a group: every field comes back,
// the sub-subject through its own table.
TEST(NetService, AllerRetour) {
    TBasesEcole b;
    const TCadreServices c = CadreServices(*b.Base);
    TXiService &services = *b.Base->XiService;
    TypeService s = services.Defaut();
    s.GenreService = GS_Matiere;
    s.AfficherSurMatiere = s.AppreciationParSousService = s.EstPersonnalise = true;
    s.NumeroMatiere = c.Matiere;
    s.NumeroProfesseur = c.Professeur;
    s.NumeroClasse = c.Classe;
    s.OrdreRegroupement = 2;
    s.OrdreDansReleve = 7;
    s.VolumeHoraire.Valeur = 0.25;
    s.EstEnCoEnseignement = s.VisibleDansReleve = s.SansNotes = true;
    const uint32_t pere = services.Creer(s);
    s = services.Defaut();
    s.GenreService = GS_SousMatiere;
    // With GS_SousMatiere this field is a number in the sub-subject table, not in the subject
    // table.
    s.NumeroMatiere = c.SousMatiere;
    s.NumeroProfesseur = c.Professeur;
    s.NumeroGroupe = c.Groupe;
    // The parent is linked by identifier while the other links are numbers, so the parent must
    // exist before its child is filled in.
    s.IdentServicePere = services.IdentDeNumero(pere);
    s.EstIssuDeCoEnseignement = true;
    services.Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base of 26: SansNotes false and Visible true; the class or the group, each required when
// the other is 0; the sub-subject found through its table; the unused link dropped.
TEST(NetService, Avant27EtClasseOuGroupe) {
    TBasesEcole cible(false, TypeVersion{26, 0, 0, 0});
    const TCadreServices c = CadreServices(*cible.Base);
    const struct {
        const char *nom;
        uint32_t ident;
        bool estService, classe, groupe;
        int echecs;
    } cas[] = {{"classe", 1, true, true, false, 0},
               {"groupe, sous-matière", 2, false, false, true, 0},
               {"partie de classe", 3, true, true, true, 0},
               {"ni classe ni groupe", 4, true, false, false, 2}};
    QList<TypeNetServiceAvant27_0_0> lignes;
    for (const auto &k : cas)
        lignes << ServiceAncien(*cible.Base, c, k.ident, k.estService, k.classe, k.groupe);
    const QString erreurs = cible.Lire(FichierAncien(KTagService, lignes));
    // The first three records name a class, a group or both and raise nothing. The fourth names
    // neither and is reported once for each field, which gives 0 + 0 + 0 + 2 = 2.
    EXPECT_EQ(erreurs.count(QStringLiteral("Article inexistant")), 2) << erreurs.toStdString();
    const TXiService &services = *cible.Base->XiService;
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        // The record with errors is loaded as well: the row of identifier 4 must be there, with
        // class and group both 0.
        const TypeService *s = services.Get(services.NumeroDeIdent(k.ident));
        ASSERT_NE(s, nullptr) << erreurs.toStdString();
        EXPECT_TRUE(s->Visible);
        EXPECT_FALSE(s->SansNotes);
        EXPECT_TRUE(s->Facultatif);
        EXPECT_EQ(s->GenreService, k.estService ? GS_Matiere : GS_SousMatiere);
        EXPECT_EQ(s->NumeroMatiere, k.estService ? c.Matiere : c.SousMatiere);
        EXPECT_EQ(s->NumeroClasse, k.classe ? c.Classe : 0u);
        EXPECT_EQ(s->NumeroGroupe, k.groupe ? c.Groupe : 0u);
        EXPECT_EQ(s->IdentServicePere, k.ident);
        EXPECT_EQ(s->OrdreDansReleve, 4u);
        EXPECT_DOUBLE_EQ(s->VolumeHoraire.Valeur, 0.125);
    }
}

// The pinned bytes: the fields in the file's order, Booleans as one byte, the hours a double.
TEST(NetService, OctetsEnregistrement) {
    TypeNetService r{};
    r.Ident = 7;
    r.EstService = true;
    r.Facultatif = true;
    // The four bytes all differ, so a field out of place or a changed byte order shows in the
    // comparison.
    r.IdentServicePere = 0x01020304;
    r.IdentGroupe = 9;
    r.OrdreDansReleve = 5;
    r.VolumeHoraire = TypeDuree{0.5};
    r.SansNotes = true;
    QByteArray attendu = OctetsU32(7);
    // Fourteen Booleans: the first is EstService and the thirteenth Facultatif. The length is
    // given because the text holds zero bytes, at which a plain C string would end.
    attendu += QByteArray("\x01\0\0\0\0\0\0\0\0\0\0\0\x01\0", 14);
    // Eleven numbers of four bytes: the parent comes first, the group seventh and the order in the
    // report last.
    attendu += OctetsU32(0x01020304) + OctetsU32(0) + OctetsU32(0) + OctetsU32(0) + OctetsU32(0) +
               OctetsU32(0) + OctetsU32(9) + OctetsU32(0) + OctetsU32(0) + OctetsU32(0) +
               OctetsU32(5);
    // The expected hours are the double's bytes as they lie in memory, so they follow the
    // machine's own byte order.
    const double demi = 0.5;
    attendu += QByteArray(reinterpret_cast<const char *>(&demi), 8);
    // Four closing Booleans, of which SansNotes is the last.
    attendu += QByteArray("\0\0\0\x01", 4);
    EXPECT_EQ(OctetsEnregistrement(r).toHex().toStdString(), attendu.toHex().toStdString());
}
