/*
 * Tests the stored school base as a whole: the parts it makes for a version and their order, the
 * converters it asks for, and whether a saved base reads back equal. TBaseVuzEssai brings together
 * the school base (Base), its stored form (Net), the file (Fichier) and a provider (Fournisseur)
 * that notes the converters asked for and run. Setting the version on Net makes its parts again,
 * so a part's pointer taken earlier must not be followed afterwards. The tests on files save from
 * one base and read into another, and some change bytes in between to get an unknown tag or an
 * older version. What a read could not keep blocks a save over the same file, but not one under
 * another name.
 */
#include "stored/base/NetBaseVuzEssai.h"

#include "stored/base/InstanciationNetTables.h"
#include "stored/base/ListeNetTables.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Bourse.h"
#include "school/familles/RelationBourseEleve.h"
#include "school/familles/RelationClassePP.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/parametres/ParametresGEP.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/parametres/ParametresSauvegarde.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/RelationClassePrevPP.h"
#include "school/stages/Devise.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/ExceptionsNetBase.h"
#include "data/net/NetXi.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/Exceptions.h"

#include "school/etablissement/MaquetteReleve.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tags in the order their blocks are written. Adding, removing or moving a block means
// changing this list, and the counts of 26 and 25 blocks checked further down.
const QStringList KTagsParametres = {
    "ABS",   "PRMARCHV",  "PRMARCHVMONO", "BRE",     "CTCT",        "DEP",  "EXP",  "PGEP", "GRL",
    "ANNEE", "CALC",      "PCF",          "PID",     "IMP",         "LIBL", "MON",  "NOT",  "PRV",
    "PROP",  "RENCONTRE", "RESS",         "PRMSAUV", "PRMSAUVMONO", "SIT",  "STAT", "PTA"};

// The nine converters a base of version 26 needs, in the order the provider is asked for them.
// Tests compare that order as well as the names.
const QStringList KTousLesConvertisseurs = {"SuppressionArticlesVidesObsoletes",
                                            "C_Cvt_ProjetIndividuelAvant27",
                                            "C_Cvt_SiegeSocialEnEntrepriseAvant27",
                                            "C_Cvt_RelationMessageFichierExterneAvant27",
                                            "C_Cvt_InternetRelationEvenementPublicAvant27",
                                            "C_Cvt_ConvertisseurMiseAJourEltPgm",
                                            "C_Cvt_HorsEquipePedagogiqueRestreinteAvant2017",
                                            "C_Cvt_ActualiteAvant2017",
                                            "C_Cvt_MajOrientation"};

// A file that can't be opened gives an empty array. The searches made in the bytes then return -1,
// which the callers stop on before they change anything.
QByteArray LireOctets(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// True only if all the bytes were taken. The file is truncated first, so no tail of a longer old
// content is left behind the new one.
bool EcrireOctets(const QString &ANom, const QByteArray &AOctets) {
    QFile f(ANom);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AOctets) == AOctets.size();
}

} // namespace

// The header, the 26 blocks in their order over the school base's blocks, every stored table
// of the list in its order, then the notification part.
TEST(NetBaseVuz, PartiesDansLOrdre) {
    TBaseVuzEssai b;
    QStringList attendu{QStringLiteral("PARAMETRES")};
    attendu += KTagsParametres;
    // The list keeps a null place for a table this version does not store, so that positions still
    // match the list of names. Such a place gives no part.
    for (TNetXi *t : b.Net->NetTables())
        if (t) attendu.append(t->Tag());
    attendu.append(QStringLiteral("NOTIFICATION"));
    EXPECT_EQ(b.Net->NomsParties(), attendu);
    // The null places count here: the size is that of the whole list of names, not of the tables
    // really stored.
    EXPECT_EQ(b.Net->NetTables().size(), NomsNetTablesEcole().size());
    // Every table but those only older files hold.
    const QStringList anciennes{
        QStringLiteral("RegimeSortieAvant26"),
        QStringLiteral("MasqueNoteAvant27"),
        QStringLiteral("SiegeSocialAvant27"),
        QStringLiteral("RelationMessageFichierExterneAvant27"),
        QStringLiteral("InternetRelationEvenementPublic"),
        QStringLiteral("RelationRessourceNumeriqueKiosqueRessourceAvant2017"),
        QStringLiteral("HorsEquipePedagogiqueRestreinteAvant2017")};
    // Checked both ways: a current table that is missing fails, and so does an older one that is
    // present.
    for (const QString &nom : NomsNetTablesEcoleReelles())
        EXPECT_EQ(b.Net->NetTable(nom) != nullptr, !anciennes.contains(nom)) << nom.toStdString();
    // The frames must point at the school base's own blocks. With a copy, a read would fill
    // something the school base never sees.
    EXPECT_EQ(b.Net->NetParametresDeTag("PGEP")->Bloc(), b.Base->ParametresGEP);
    EXPECT_EQ(b.Net->NetParametresDeTag("PROP")->Bloc(), b.Base->ParametresPropriete);
    EXPECT_FALSE(b.Net->ErreursCreation());
    // Made again for another version: the kept references follow the new parts.
    TNetXi *avant = b.Net->NetTable("Devise");
    b.Net->SetVersionBase({26, 0, 0, 0});
    EXPECT_FALSE(b.Net->NetTable("Devise")); // stored from 27
    // Without a version no part stands, and no reference is kept to one.
    b.Net->SetVersionBase({});
    EXPECT_TRUE(b.Net->NetTables().isEmpty());
    // Going back to the program's version has to give a complete base again, even though there was
    // no part at all just before.
    b.Net->SetVersionBase(TNetBase::VersionProgramme());
    ASSERT_TRUE(b.Net->NetTable("Devise"));
    // No class made for an older layout may remain from the passage through version 26.
    for (TNetXi *t : b.Net->NetTables())
        EXPECT_FALSE(t && t->ClassName().contains("Avant")) << (t ? t->Tag().toStdString() : "");
    // Only the address is compared; the part belonged to an earlier set and must not be used
    // through this pointer.
    EXPECT_NE(b.Net->NetTable("Devise"), avant);
    // The part found by name has to be the very one that stands in the list of parts, or a save
    // and a lookup would work on different objects.
    EXPECT_TRUE(b.Net->NetDonnees().contains(TPtr<TCustomNetDonnee>(b.Net->NetTable("Devise"))));
    // Two ways to the same header: both must have been renewed together.
    EXPECT_EQ(b.Net->EnteteParametres(), b.Net->EnteteParametresVuz());
    EXPECT_EQ(b.Net->EnteteParametresVuz()->Parametres().Liste().size(), 26);
}

// A block the school base does not hold gets no frame, and the fault names its tag.
TEST(NetBaseVuz, BlocAbsent) {
    TBaseVuzEssai b;
    // Kept aside so that the block can be put back. Otherwise the school base would stay without
    // it for the rest of the test and when it is destroyed.
    TParametresGEP *gep = b.Base->ParametresGEP;
    b.Base->ParametresGEP = nullptr;
    // The frames are made during this call, so the block has to be absent now and can return right
    // after. Without the call, the frame made by the constructor would still be there.
    b.Net->SetVersionBase({26, 0, 0, 0});
    b.Base->ParametresGEP = gep;
    EXPECT_FALSE(b.Net->NetParametresDeTag("PGEP"));
    EXPECT_FALSE(b.Net->NomsParties().contains("PGEP"));
    // One less than the 26 tags: the other blocks keep their frames.
    EXPECT_EQ(b.Net->NetParametres().size(), 25);
    EXPECT_TRUE(TexteErreur(b.Net->ErreursCreation()).contains("PGEP"));
}

// The converters by the version the base was read at, each made by the provider with the
// base's product, the school base, that version and the stored base.
TEST(NetBaseVuz, ConvertisseursSelonVersion) {
    // Each step drops converters: 26.x gets all nine; 27.0 loses the four ending in Avant27, which
    // leaves five; 2017 loses the two ending in Avant2017, which leaves three. 26.99 and 2016.9
    // show that the limit is the first number alone, not the ones after it.
    const struct {
        TypeVersion version;
        QStringList noms;
    } cas[] = {
        {{26, 2}, KTousLesConvertisseurs},
        {{26, 99, 0, 0}, KTousLesConvertisseurs},
        {{27, 0},
         {"SuppressionArticlesVidesObsoletes", "C_Cvt_ConvertisseurMiseAJourEltPgm",
          "C_Cvt_HorsEquipePedagogiqueRestreinteAvant2017", "C_Cvt_ActualiteAvant2017",
          "C_Cvt_MajOrientation"}},
        {{2016, 9},
         {"SuppressionArticlesVidesObsoletes", "C_Cvt_ConvertisseurMiseAJourEltPgm",
          "C_Cvt_HorsEquipePedagogiqueRestreinteAvant2017", "C_Cvt_ActualiteAvant2017",
          "C_Cvt_MajOrientation"}},
        {{2017},
         {"SuppressionArticlesVidesObsoletes", "C_Cvt_ConvertisseurMiseAJourEltPgm",
          "C_Cvt_MajOrientation"}},
        {{2017, 0, 2},
         {"SuppressionArticlesVidesObsoletes", "C_Cvt_ConvertisseurMiseAJourEltPgm",
          "C_Cvt_MajOrientation"}},
    };
    for (const auto &c : cas) {
        TBaseVuzEssai b(true, true, c.version);
        const QString v = c.version.EnChaine();
        // Compared as lists, so a converter asked for twice or out of order fails too.
        EXPECT_EQ(b.Fournisseur->Noms, c.noms) << v.toStdString();
        // The loop below goes through this pointer, so the test stops here if there is no
        // registry.
        ASSERT_TRUE(b.Net->Convertisseurs());
        // Goes over all nine names and not only the expected ones, to find a converter registered
        // without need.
        for (const QString &n : KTousLesConvertisseurs)
            EXPECT_EQ(b.Net->Convertisseurs()->ContainsKey(n), c.noms.contains(n))
                << v.toStdString() << " " << n.toStdString();
        // The converters work on the objects they are given, so the addresses must be those of
        // this base and not merely equal contents.
        for (const TypeArgumentsConvertisseurVuz &a : b.Fournisseur->Arguments) {
            EXPECT_EQ(a.Produit, b.Net->Produit());
            EXPECT_EQ(a.Base, b.Base.get());
            EXPECT_TRUE(a.VersionOrigine == c.version);
            EXPECT_EQ(a.NetBase, b.Net.get());
        }
    }
}

// Without a converter registry (no conversion allowed) no converter is asked for.
TEST(NetBaseVuz, SansRegistreAucunConvertisseur) {
    TBaseVuzEssai b(true, true, TNetBase::VersionProgramme());
    // Building the base has already asked for the converters of the program's version; they must
    // not be counted here.
    b.Fournisseur->Noms.clear();
    b.Net->SetConversionAutorisee(false);
    // Forbidding conversion does not stand for removing what exists: the registry made by the
    // constructor is released here, before the version changes.
    b.Net->LibererConvertisseurs();
    b.Net->SetVersionOrigine({26, 2});
    // At 26.2 all nine converters would be asked for, so an empty list shows that the missing
    // registry alone prevents it.
    b.Net->SetVersionBase({26, 2});
    EXPECT_FALSE(b.Net->Convertisseurs());
    EXPECT_TRUE(b.Fournisseur->Noms.isEmpty());
}

class NetBaseVuzFichier : public ::testing::Test {
protected:
    QTemporaryDir Dossier;
    // Called without a name it gives the same path each time within a test, so that the save, the
    // changes to the bytes and the read all meet on one file.
    QString Nom(const char *ANom = "B.tav") const {
        return Dossier.filePath(QString::fromLatin1(ANom));
    }
    // A base with rows of its own and set blocks, saved under ANom.
    static void Remplir(TBaseVuzEssai &AB) {
        // A row beyond those the base starts with, so that the table differs from one nobody has
        // touched.
        AB.Base->XiDevise->Creer(TypeDevise{0, "JPY", "Yen", "392", "¥"});
        AB.Base->ParametresGEP->SetNumeroServiceGEPAGenerer(17);
    }
};

// The rows of tables not stored yet that the stored rows name, made in the same order in the
// base saved and in the base read: the same identifiers.
struct TLignesNonStockees {
    // The numbers given to the rows, for the caller to use in relation rows. They are valid in the
    // base that was passed in, and also in another one only if it went through the same steps from
    // the same start.
    uint32_t Classe, Eleve, Bourse, Pilier, Palier;
    // A teacher's record over logins and constraints of his own (they are not stored yet).
    TypeProfesseur Professeur;
};
// Must run in the same way on both bases, since identifiers follow the order of creation: a row
// added on one side only would shift the numbers after it. The templates are made only when
// missing, so a base that has them already is not given second ones.
TLignesNonStockees LignesNonStockees(TBaseVuzEssai &AB) {
    TBaseEcoleEssai &b = *AB.Base;
    TypePilierDeCompetence pilier;
    // The defaults are filled in first and the fields set afterwards; the other way round the
    // code, label and order would be overwritten.
    b.XiPilierDeCompetence->ValeursParDefautDe(pilier);
    pilier.Code = QStringLiteral("P1");
    pilier.Libelle = QStringLiteral("Pilier 1");
    pilier.Ordre = 91;
    TypePalier palier;
    b.XiPalier->ValeursParDefautDe(palier);
    palier.Libelle = QStringLiteral("Palier essai");
    palier.Ordre = 91;
    // A class is written with its level and names the standard grade-report template, which a
    // base read into has only once its manager ran.
    if (!b.XiMaquetteReleve->NumeroMaquetteStandard())
        b.TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), false);
    if (!b.XiBulletin->BulletinStandardCompetences())
        b.TraiterArticlesInitiaux(TXiBulletin::ClassType(), false);
    const uint32_t classe = b.CreerClasse(QStringLiteral("3A"));
    // A copy of the row is changed and handed to Modifier, so that the change goes through the
    // table and not straight into its memory.
    TypeClasse c = *b.XiClasse->GetArticleExistant(classe);
    c.NumeroNiveau = b.XiNiveau->NumeroNiveau3EME();
    b.XiClasse->Modifier(classe, c);
    // Initialisers in braces are evaluated from left to right, so the pupil, the grant, the pillar
    // and the stage are always created in that order. Passed as function arguments, they could be
    // created in any order, and the numbers could differ between two bases.
    const TLignesNonStockees r{
        classe,
        b.CreerEleve(QStringLiteral("Durand")),
        b.XiBourse->Creer(TypeBourse{0, QStringLiteral("B1"), QStringLiteral("Bourse"),
                                     QStringLiteral("Bourse"), true}),
        b.XiPilierDeCompetence->Creer(pilier),
        b.XiPalier->Creer(palier),
        b.NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Zoé"))};
    return r;
}

// Saved through the container and read back through the base's own reading: every stored
// table (rows of the relation tables included) and every block compares equal; the
// external-file table follows the file's name.
TEST_F(NetBaseVuzFichier, AllerRetour) {
    TBaseVuzEssai a;
    // Sets a block value as well as a row, so that the comparison covers the blocks and not just
    // the tables.
    Remplir(a);
    const TLignesNonStockees l = LignesNonStockees(a);
    TBaseEcoleEssai &b0 = *a.Base;
    TypeMatiere matiere;
    b0.XiMatiere->ValeursParDefautDe(matiere);
    matiere.Code = QStringLiteral("HG");
    matiere.Libelle = QStringLiteral("Histoire");
    const uint32_t histoire = b0.XiMatiere->Creer(matiere);
    // The helper returned the teacher as a record only. It is written here, in the first base, so
    // the second base can get this teacher from nowhere but the file.
    const uint32_t prof = b0.XiProfesseur->Creer(l.Professeur);
    const uint32_t prev = b0.XiClassePrev->Creer(
        TypeClassePrev{0, QStringLiteral("2nde 1"), b0.XiNiveau->NumeroNiveau2ND(), false});
    // The rows named by these relations all exist by now. The leading 0 leaves the row's own
    // number to Creer. The other numbers are those returned above.
    b0.XiRelationBourseEleve->Creer(TypeRelationBourseEleve{0, l.Bourse, l.Eleve, 2.5});
    b0.XiRelationClassePP->Creer(TypeRelationClassePP{0, l.Classe, prof});
    b0.XiRelationClasseMatiere->Creer(TypeRelationClasseMatiere{0, l.Classe, histoire, 3});
    b0.XiRelationClassePrevPP->Creer(TypeRelationClassePrevPP{0, prev, prof});
    // The genre goes with the number that follows it: it says that l.Pilier is a pillar's number.
    b0.XiRelationClassePilierDeCompetence->Creer(TypeRelationClassePilierDeCompetence{
        0, l.Classe, GR_PilierDeCompetence, l.Pilier, l.Palier});
    EXPECT_EQ(TexteErreur(a.Net->EnregistrerSous(Nom())), QString());
    // The file is released before the second base opens it. The rows stay in memory, where the
    // comparison at the end needs them.
    a.Fichier->Fermer();
    EXPECT_EQ(a.Base->XiFichierExterne->NomFichierBase(), Nom());
    EXPECT_EQ(a.Base->XiFichierExterne->RepertoireBase(), Dossier.path());
    TBaseVuzEssai b(false);
    // Gives the second base the same rows under the same numbers, so that whatever the file does
    // not hold still matches what its rows refer to.
    LignesNonStockees(b);
    // The classes, the class and teacher constraints, the pillars and stages, the grants, the
    // pupils, the grade-report templates, the report-card layouts and the headers are stored:
    // those made here come from the file.
    b.Base->XiClasse->Vider();
    b.Base->XiEleve->Vider();
    b.Base->XiBulletin->Vider();
    b.Base->XiBourse->Vider();
    // The classes were emptied first, so no class is left that names a template removed here.
    b.Base->XiMaquetteReleve->Vider();
    // The remembered number would otherwise point to a row that has just gone. The default header
    // below is reset for the same reason.
    b.Base->XiMaquetteReleve->SetNumeroMaquetteStandard(0);
    b.Base->XiEntete->Vider();
    b.Base->XiEntete->SetNumeroEnteteParDefaut(0);
    b.Base->XiContraintesClasse->Vider();
    b.Base->XiContraintesProfesseur->Vider();
    b.Base->XiPalier->Vider();
    b.Base->XiPilierDeCompetence->Vider();
    EXPECT_EQ(b.Lire(Nom()).toStdString(), "");
    // The comparison returns a description of the first base's differences from the second; an
    // empty text means equal. As a std::string it is readable in a failure.
    EXPECT_EQ(DifferenceBases(a, b).toStdString(), "");
    // These five rows were created in the first base alone, one in each table. A count of 1 shows
    // that they came from the file, and that the comparison was not made on empty tables.
    for (TXiClientServeur_ *t :
         {static_cast<TXiClientServeur_ *>(b.Base->XiRelationBourseEleve),
          static_cast<TXiClientServeur_ *>(b.Base->XiRelationClassePP),
          static_cast<TXiClientServeur_ *>(b.Base->XiRelationClasseMatiere),
          static_cast<TXiClientServeur_ *>(b.Base->XiRelationClassePrevPP),
          static_cast<TXiClientServeur_ *>(b.Base->XiRelationClassePilierDeCompetence)})
        EXPECT_EQ(t->NombreArticles(), 1) << t->NomClasse().toStdString();
    // Nothing was lost in reading, so a later save over this same file would not be refused.
    EXPECT_TRUE(b.Net->NetDonneesPerdues().isEmpty());
    EXPECT_EQ(b.Base->XiFichierExterne->NomFichierBase(), Nom());
    // Option 0: the external-file table keeps the name it had.
    b.Net->SetOptions(OptionNetBaseVuzSansRepertoireFichiersExternes);
    // The save under the new name must work as usual; the option only affects the name held by the
    // external-file table, still B.tav afterwards.
    EXPECT_NO_THROW(b.Net->EnregistrerSous(Nom("C.tav")));
    EXPECT_EQ(b.Base->XiFichierExterne->NomFichierBase(), Nom());
}

// Option 23: the next save under another name gives the backup and archive blocks their
// default folders again, once.
TEST_F(NetBaseVuzFichier, RepertoiresSauvegardeRecalcules) {
    TBaseVuzEssai a;
    // Gives the base a first name, so that the saves below are saves under another name.
    a.Net->EnregistrerSous(Nom());
    // Puts both blocks on folders that are not their defaults, to tell a kept folder from a
    // recalculated one.
    const auto fixer = [&] {
        a.Base->ParametresSauvegarde->SetRepertoireSauvegarde(Dossier.filePath("ailleurs"));
        a.Base->ParametresSauvegardeDodudadiv->SetRepertoireSauvegarde(Dossier.filePath("x"));
    };
    fixer();
    // The same kind of save without the option, for comparison: the chosen folder has to survive
    // it.
    a.Net->EnregistrerSous(Nom("C.tav"));
    EXPECT_EQ(a.Base->ParametresSauvegarde->GetRepertoireSauvegarde(),
              Dossier.filePath("ailleurs"));
    // The extra bit 4 has no part in this. It is there to show that the save clears its own option
    // and leaves the others, hence the options equal to 4 at the end.
    a.Net->SetOptions(OptionNetBaseVuzRecalculerRepertoiresSauvegarde | 4);
    a.Net->EnregistrerSous(Nom("D.tav"));
    EXPECT_EQ(a.Base->ParametresSauvegarde->GetRepertoireSauvegarde(),
              a.Base->ParametresSauvegarde->RepertoireSauvegardeParDefaut());
    // Makes sure that the default is not by chance the folder set above, which would let the check
    // before it pass without any recalculation.
    EXPECT_NE(a.Base->ParametresSauvegarde->GetRepertoireSauvegarde(),
              Dossier.filePath("ailleurs"));
    EXPECT_NE(a.Base->ParametresSauvegardeDodudadiv->GetRepertoireSauvegarde(),
              Dossier.filePath("x"));
    EXPECT_EQ(a.Net->Options(), 4u);
}

// A file holding an element this program cannot store reads; its rows would be lost by a save
// over it, so that is refused naming the tag, and a save under another name succeeds.
TEST_F(NetBaseVuzFichier, ElementInconnuNonEcrase) {
    {
        // The inner block destroys this base, and its hold on the file, before the bytes are
        // rewritten.
        TBaseVuzEssai a;
        Remplir(a);
        a.Net->EnregistrerSous(Nom());
    }
    QByteArray octets = LireOctets(Nom());
    // A tag is stored as its length in four bytes, lowest first, then its letters: 4 + 6 = 10
    // bytes. The size is given because the zero bytes would otherwise end the string early.
    const qsizetype i = octets.indexOf(QByteArray("\x06\0\0\0DEVISE", 10));
    // A search that fails returns -1, and the write below would then land on byte 8 of the file.
    ASSERT_GT(i, 0);
    // Offset 9 is the tag's last letter, so DEVISE becomes DEVISX. The length is unchanged and
    // nothing after it moves.
    octets[i + 9] = 'X';
    ASSERT_TRUE(EcrireOctets(Nom(), octets));
    TBaseVuzEssai b(false);
    // An unknown element is reported in the returned text and does not stop the read.
    EXPECT_TRUE(b.Lire(Nom()).contains("DEVISX"));
    EXPECT_TRUE(b.Net->NetDonneesPerdues().contains("DEVISX"));
    try {
        // The refusal is an exception raised before writing; the comparison of the bytes below
        // proves that the file was not touched.
        b.Net->Enregistrer();
        ADD_FAILURE();
    } catch (const EExceptionControlePreEcriture &e) {
        EXPECT_TRUE(e.Message().contains("DEVISX")) << e.Message().toStdString();
    }
    EXPECT_EQ(LireOctets(Nom()), octets);
    // Under another name the first file keeps the rows this program could not hold, so nothing is
    // lost and the save is allowed.
    EXPECT_NO_THROW(b.Net->EnregistrerSous(Nom("C.tav")));
}

// The notification part writes nothing, and an element under its name reads without a word.
TEST_F(NetBaseVuzFichier, NotificationSansElement) {
    TBaseVuzEssai a;
    a.Net->EnregistrerSous(Nom());
    a.Fichier->Fermer();
    // The tag must be absent to begin with, or the element forged below would not be the only one
    // under that name.
    EXPECT_FALSE(LireOctets(Nom()).contains("NOTIFICATION"));
    QByteArray octets = LireOctets(Nom());
    const qsizetype i = octets.indexOf(QByteArray("\x06\0\0\0DEVISE", 10));
    ASSERT_GT(i, 0);
    // The currencies' element renamed into the notification part's name (same length + 6).
    octets.replace(i, 10, QByteArray("\x0c\0\0\0NOTIFICATION", 16));
    // The new tag takes 16 bytes in place of 10, with its length raised from 6 to 12. All that
    // follows moves by 6 bytes, and the read must still find it.
    ASSERT_TRUE(EcrireOctets(Nom(), octets));
    TBaseVuzEssai b(false);
    const QString erreurs = b.Lire(Nom());
    // Looks for this one name and does not ask for an empty text, since the currencies' own
    // element is no longer in the file.
    EXPECT_FALSE(erreurs.contains("NOTIFICATION")) << erreurs.toStdString();
    EXPECT_FALSE(b.Net->NetDonneesPerdues().contains("NOTIFICATION"));
}

// A base of version 26 read without a converter provider: the converters it needs cannot run,
// so the save over it is refused naming them; under another name it writes.
TEST_F(NetBaseVuzFichier, ConvertisseurAbsentNonEcrase) {
    {
        TBaseVuzEssai a;
        // Places without a stored table are null and are passed over.
        for (TNetXi *t : a.Net->NetTables())
            if (t && t->Table()) t->Table()->Vider();
        a.Net->EnregistrerSous(Nom());
    }
    // The header's version (offset 16: count, then four numbers) made 26.0.0.0: every table is
    // empty, so each reads in its older layout alike.
    QByteArray octets = LireOctets(Nom());
    // Five numbers of four bytes, 20 in all: the count 4, then 26, 0, 0 and 0. They cover bytes 16
    // to 35 exactly and are copied in the machine's own byte order.
    const uint32_t v26[] = {4, 26, 0, 0, 0};
    octets.replace(16, 20, QByteArray(reinterpret_cast<const char *>(v26), 20));
    ASSERT_TRUE(EcrireOctets(Nom(), octets));
    {
        TBaseVuzEssai b(false, false);
        // The returned text is not looked at: what matters here is the list of lost data, which
        // the next save consults.
        b.Lire(Nom());
        // Each converter that was needed but could not be made is noted under its own name, in the
        // same list as unknown elements, so one check before writing covers both.
        for (const QString &n : KTousLesConvertisseurs)
            EXPECT_TRUE(b.Net->NetDonneesPerdues().contains(n)) << n.toStdString();
        try {
            b.Net->Enregistrer();
            ADD_FAILURE();
        } catch (const EExceptionControlePreEcriture &e) {
            EXPECT_TRUE(e.Message().contains("C_Cvt_ProjetIndividuelAvant27"));
        }
        // Still the altered bytes: the refused save has written nothing.
        EXPECT_EQ(LireOctets(Nom()), octets);
        EXPECT_NO_THROW(b.Net->EnregistrerSous(Nom("C.tav")));
    }
    // With the provider the converters are made, each run once after the reading.
    TBaseVuzEssai c(false, true);
    // Forgets the converters asked for when the base was built at the program's version; only
    // those of the read are to be counted.
    c.Fournisseur->Noms.clear();
    c.Lire(Nom());
    EXPECT_EQ(c.Fournisseur->Noms, KTousLesConvertisseurs);
    // The order in which they run is not part of what is tested, so sorted copies are compared. A
    // converter that ran twice or not at all still shows, as the lists would differ in length or
    // content.
    QStringList executes = c.Fournisseur->Executes, tous = KTousLesConvertisseurs;
    executes.sort();
    tous.sort();
    EXPECT_EQ(executes, tous);
    for (const QString &n : KTousLesConvertisseurs)
        EXPECT_FALSE(c.Net->NetDonneesPerdues().contains(n)) << n.toStdString();
}

// A child saving the school base in a loop is killed at varied instants: after each kill the
// file reads back whole, as the one state or the other.
TEST_F(NetBaseVuzFichier, SauvegardeTuee) {
    {
        // Leaves a complete file before the first child starts, for the case where a child is
        // killed before it has saved anything.
        TBaseVuzEssai a;
        a.Net->EnregistrerSous(Nom());
    }
    int lus = 0;
    // The child is killed 30000 + essai × 7919 microseconds after the fork: 30 ms on the first try
    // and about 117 ms on the last (30000 + 11 × 7919 = 117109). Each try starts from the file the
    // one before left, so damage would carry over and be seen. The wait after the kill makes sure
    // the child is gone before the parent reads.
    for (int essai = 0; essai < 12; ++essai) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child builds and reads a base of its own. Its loop has no end, so it never
            // returns into the test program and can't run the remaining tests a second time.
            TBaseVuzEssai a(false);
            a.Lire(Nom());
            for (int i = 0;; ++i) {
                // The content changes from one save to the next, so a mixture of two states could
                // be told from a whole one.
                if (i % 2)
                    a.Base->XiDevise->Creer(TypeDevise{0, "JPY", "Yen", "392", "¥"});
                else
                    a.Base->XiDevise->Vider();
                a.Net->Enregistrer();
            }
        }
        ::usleep(useconds_t(30000 + (essai * 7919) % 120000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // A new base for each try, so that what is checked comes from the file and not from an
        // earlier read.
        TBaseVuzEssai b(false);
        const QString erreurs = b.Lire(Nom());
        // A file cut short or half replaced would give an error text or an exception here.
        EXPECT_EQ(erreurs, QString()) << essai;
        const int32_t devises = b.Base->XiDevise->NombreArticles();
        EXPECT_TRUE(devises == 0 || devises == 5 || devises == 6) << devises;
        ++lus;
    }
    EXPECT_EQ(lus, 12);
}

namespace {

// The order the school base registers its stored tables in, as the base file holds them.
const char *const KOrdreTables =
    R"(RegimeSortieAvant26 LibelleHoraire SequenceHoraire ActeMedical ActeurDossier ActionEnvisagee
AHE Alternance AnneePrecedente Annotation Authentifiant AutorisationPersonnel
AutorisationProfesseur AutorisationSortie AvisChefDEtablissement AvisOrientation Bourse
Calendrier CategorieCahierDeTexte CDI Civilite CollecteurTaxeApprentissage
CommentaireOrientation CompagnieAssurance ContenuDeCours ContraintesClasse
ContraintesProfesseur Contrat ControleDemiPension CopieGroupeUtilisateur CopieUtilisateur
DemiJourneeFermeeDEP Departement Devise Diplome DisciplineGEP Discipline
DomaineProfessionnel DossierMedical EleveHistorique Engagement Entete EntiteSync
RelationEntiteSync EtiquetteCours ExamenScolaire ExecutionDevoirKiosque Famille
FamilleEvenementAgenda FichierExterne FonctionEntreprise FonctionPersonnel FonctionProf
FormatImportExport GenreEtablissement Filiere Grade GroupeCompatibiliteEleve Indemnite
InfoMedicale InformationBase InternetAliment InternetCategorie InternetRepas
InternetRelationRepasAliment IssueInterventionInfirmerie JourDeCycle DateDeJourCycle
JourFerie JournalisationEchecCAS LibelleCours LienParente LienUtile LieuDossier LV1 MailType
Materiel Media MEFStat4GEP MEFGEP Mention Metier ModaliteAffectation ModaliteGEP Modalite
ModaliteService ModeleAlerte Alerte ModeleOrientation MotifAbsenceRessource MotifDeSortie
Mutuelle Nature NatureFrais NatureSupport NatureTravaux NiveauDAcquisition O365 Observation
Option Orientation Palier Niveau ClasseHistorique ClassePrev MEF MentionParNiveauItalie Pays
PeriodeCalendrier PeriodeNotation PersonnelHistorique PilierDeCompetence MetaMatiere
ElementPilierDeCompetence Competence EnseignementLivretScolaire ItemLivretScolaire
MetaMatiereItalie NomenclatureMetaMatiereItalie PoleDisciplinaire Ponderation
PreselectionSemaine ProfesseurHistorique Profession ProjetIndividuel Provenance Province
PublicationSurInternet QCMEditeur QuestionnaireStage QuestionStage
RaisonNonCotisationMutuelle RapportDImport Recreation RegimeEleve RegroupementPeriode
RelationAlternancePeriodeCalendrierCalendrier RelationClassePrevMef
RelationDossierInfoMedical RelationExamenScolaireMetaMatiere
RelationJournalisationEchecCASDiscipline RelationNiveauMetaMatiere RelationNiveauPalier
RelationNiveauPeriodeNotation RelationOrientationNiveau RelationPalierPilierDeCompetence
RelationQuestionQuestionnaireStage RelationRegroupementPeriodePeriodeCalendrier
RessourceNumeriqueKiosque SecteurDActivite Sequence SessionConseil HoraireSession Signature
Bulletin AffectationBulletinCompetence MaquetteReleve SimulationRepartitionEleve
RelationSimulationClassePrev Site Situation RelationProfessionSituation SourceIdentifiant
SourceImportAuto SousCategorieObjetDossier ObjetDossier SousFamille SousItem LienSocle
Specialite RelationSpecialiteOption StatsPageInternet Statut StatutEleve SujetDeStage
SurMatiere SymptomeMedical ThematiqueEPI Matiere AlignementPrevisionnel
AlignementMatierePrevisionnel DetachementCDT RelationMatiereFacultativeSessionConseil
RelationMatiereMEF RelationRelationsMatiereMEF RelationSimulationMatiere ServicePrevisionnel
RelationServicesPrevisionnels CoursPrevisionnel RelationServicePrevisionnelMatiereMEF
SousMatiere StructureClassePrev RelationStructureServiceClassePrev StructurePRV
RelationDisciplineStructurePRV RelationStructureMatiereMEF TrajetSite TravailAFaire
TypeDeStage SessionDeStage DatesSession SessionDeStageHistorique TypeInterventionInfirmerie
Ville Coordonnees Entreprise InspecteurPedagogique MaitreDeStage Personnel
RelationEntrepriseMetier RelationInspecteurDiscipline RelationLieuxDeStageSiegeSocial Salle
Professeur BasesProfesseurs ChapitreEltPgm DemandeTravaux DocJointEtablissement
DocumentCasier DocumentJoint ElementProgramme EvaluationHistorique ExecutantTravaux
FamilleGenerique AppreciationGenerique IManuel Incident InternetActualite
InternetActualiteContenu InternetActualiteChoix
InternetRelationActualiteDocJointEtablissement ModeleTravailAFaire OffreDeStage
PanierRessourceKiosque Postit ProfesseurPrevisionnel RelationProfesseurPrevisionnel
Progression DossierProgression RelationDossierProgression QCM RelationClassePrevPP
RelationCoordinateurPoleDisciplinaire RelationDemandeTravauxDocJointEtablissement
RelationDocumentJointTAF RelationIncidentActionEnvisagee RelationIncidentFichierExterne
RelationObservationIndividu RelationProfAHE RelationProfesseurDiscipline
RelationProfesseurIndemnite RelationProfMatiere RelationProfMetaMatiere RelationProfNiveau
RelationProfPoleDisciplinaire RelationProfsIncompatibles RelationProgressionProfesseur
RelationDossierProgressionElement RelationRemplacantMatiere RelationRessourceGestionnaire
RelationSalles ReportPunition SignatureEMail Simulation StructureAccueil TaxeApprentissage
Zone Etablissement EtablissementBase ExportationParEtablissement GroupeGEP MatiereGEP
ProfesseurGEP DivisionGEP Classe ContrainteMatiereClasse EleveGEP Eleve
AttributionRessourceKiosque ConvocationDirIzirorar CoupleCompatibiliteEleve CreditAnnuel
Dispense Dossier EchecRepartitionEleve EquipePedagogiquePersonnalisee
EvaluationLivretScolaire Historique InfosLivretScolaireEleve JeuCoefficient
CoefficientGeneral MemoEleve NoteExamen OrientationEleve Partition PartieDeClasse
AbsenceRessource Groupe ComposanteEntiteSync Correspondance DepotDocumentCasier
InternetRelationActualitePublicEntite ParcoursEducatif PassageInfirmerie PrefsOptim
PresenceEleveRepas ProjetIndividuelEleve RelationAbsenceRessourceProf
RelationActeMedicalPassageInfirmerie RelationAssouplissementMatiereRessource
RelationBourseEleve RelationBourseEleveGEP RelationClasseMatiere RelationClasseMEF
RelationClassePilierDeCompetence RelationClassePP RelationClasseSimulation
RelationDivisionMEFGEP RelationEleveClassePrev RelationEleveClasseRattachement
RelationEleveGroupeCompatibilite RelationEleveJeuCoefficient RelationEtablissementLV1
RelationGroupeComposante RelationDetachementCDTRessource RelationGroupeDivisionGEP
RelationGroupeEleveGEP RelationIManuelProprietaire RelationIManuelRessource
RelationIncompatibiliteEleveClassePrev RelationMatiereEleve RelationMatiereEleveGEP
RelationMatiereMatiereGEP RelationMatiereMEFGEP RelationOptionEtablissement
RelationOrientationEtablissement RelationParcoursPeriodeNotation RelationPartiesDeClasse
Cours RelationCours ModificationCours PreferenceRessourceKiosque
RelationPeriodeNotationClasse RelationPeriodeNotationEleve RelationPersonnelRessource
RelationProfesseurEtablissementVS RelationProfesseurProfesseurGEP
RelationProjetIndividuelEleveInfoMedicale RelationRessourceEleve
RelationRessourceJourDemiPension RelationSessionDeStageRessource
RelationSpecialiteEtablissement RelationSymptomeMedicalPassageInfirmerie
RelationTravailAFaireEleve Responsable ClientsRestOAuth2 DocJointEleve EtiquetteMessage
IdSourceIdentifiant IndisponibiliteParticipantConseil InfosConnexion
InternetRelationActualitePublicIndividu InternetActualiteReponse LettreType LettreEnvoyee
ListeDiffusion Message DiscussionMessage PossessionMessage RelationClasseResponsable
RelationCoursRessource AnnulationCours CahierDeTexte ConseilDeClasse ConvocationConseil
CoursGenantSession Disponibilite EltPgmTravailleCDT IndisponibiliteConseil
InfosDemandeRemplacement MemoCours PrecisionDroit PresenceEleve RelationCahierDeTexteElement
RelationConseilCoursMaintenu RelationCoursEtiquette RelationCoursSubstitut
RelationEleveEngagement RelationEleveResponsable RelationEtiquettePossessionMessage
RelationFamille RelationListeDiffusionEntite RelationListeDiffusionIndividu
RelationMessageDocJointEtablissement SaisiePrecision Service Appreciation
AppreciationAnnuelle AppreciationBulletinCompetence CorrespondanceLivretScolaire
EltPgmTravailleBulletin Evaluation Devoir ExecutionQCM LienDS MoyenneEleveSaisie
NiveauMaitriseEleveService RelationDevoirService NoteDEleve RelationElevePilierDeCompetence
InfosBrevetEleve RelationEleveCompetence RelationEleveElementPilier RelationEleveSousItem
RelationEvaluationSousItem RelationEvaluationEleve RelationExecutionQCMRepondant
RelationPeriodeNotationService ECTSEleve RelationEleveService ServiceGEP
RelationCoursServiceGEP SessionRencontre RelationClasseSessionRencontre
RelationSessionRencontreProfSalle Rencontre DisponibiliteRencontre InternetEvenement
InternetEvenementDestinataireEntite InternetEvenementDestinataireIndividu
InternetRelationEvenementDocJointEtablissement RelationRencontreMatiere
RelationRencontreResponsable SMSType Communication MotifAbsenceEleve AbsenceEleve
AbsenceInternat AbsenceRepas MotifRetard NaturePunition NatureSanction Punition
ObservationIndividuEleve ProgrammationPunition RelationIncidentProtagoniste
RelationProfilAutorisationNaturePunitionSanction Retard ConvocationDirIzirorarEvenement
Sanction ElementDossier ProgrammationSanction RelationIncidentSanction
RelationMesureDisciplinaireObjetDossier RelationSanctionSanctionsPrecedentes SMSEnvoye Stage
DatesStage FraisStage RelationStageMaitreDeStage RelationStagePeriodeNotation
RelationStageProfesseur ReponseQuestionnaireStage StatsUtilisateurInternet
SuiviAbsenceRetard SuiviRoviroz SuiviStage RelationDocJointEleveEvenementVS Violation
RelationViolationCours VisaCahierDeTexte VisiteMedicale MasqueNoteAvant27 SiegeSocialAvant27
RelationMessageFichierExterneAvant27 InternetRelationEvenementPublic
RelationRessourceNumeriqueKiosqueRessourceAvant2017 HorsEquipePedagogiqueRestreinteAvant2017)";

} // namespace

// The list walked by the stored school base is the base's order; the tables given a size and
// a flag carry them (articles per 16384-byte block, at least 1), every other entry the flag 0.
TEST(NetBaseVuz, ListeDesTables) {
    // The text is broken over lines, so it is split at any run of spaces and line ends. It neither
    // begins nor ends with one, which would add an empty name to the list.
    const QStringList ordre =
        QString::fromLatin1(KOrdreTables).split(QRegularExpression(QStringLiteral("\\s+")));
    // Compares names and positions together. A table added or moved in the list must be added or
    // moved in the text above too, since the file's order depends on it.
    EXPECT_EQ(NomsNetTablesEcole(), ordre);
    const struct {
        const char *nom;
        // Bytes taken by one article. The number per block is 16384 divided by it, rounded down:
        // 96 gives 170, 14 gives 1170 and 15714 gives 1. For 25466 the division gives 0, which is
        // raised to 1, as a block must hold at least one article.
        uint32_t taille;
        // The rows with 0 are here for their size; their flag is the same as that of a table not
        // listed.
        uint8_t drapeau;
    } tailles[] = {
        {"Authentifiant", 96, 1},
        {"ContenuDeCours", 534, 1},
        {"FichierExterne", 94, 1},
        {"ItemLivretScolaire", 87, 1},
        {"StatsPageInternet", 30, 1},
        {"TravailAFaire", 245, 1},
        {"Coordonnees", 115, 1},
        {"ContrainteMatiereClasse", 22, 1},
        {"Eleve", 366, 1},
        {"Historique", 55, 1},
        {"Cours", 105, 1},
        {"RelationPeriodeNotationClasse", 64, 1},
        {"RelationRessourceEleve", 29, 1},
        {"Responsable", 95, 1},
        {"LettreEnvoyee", 111, 1},
        {"RelationCoursRessource", 38, 1},
        {"CahierDeTexte", 24, 1},
        {"RelationCahierDeTexteElement", 21, 1},
        {"Appreciation", 117, 1},
        {"Devoir", 95, 1},
        {"RelationDevoirService", 20, 1},
        {"NoteDEleve", 14, 1},
        {"RelationElevePilierDeCompetence", 36, 1},
        {"RelationEleveCompetence", 41, 1},
        {"RelationEvaluationEleve", 28, 1},
        {"AbsenceEleve", 85, 1},
        {"Punition", 111, 1},
        {"Retard", 64, 1},
        {"SMSEnvoye", 306, 1},
        {"SuiviAbsenceRetard", 77, 1},
        {"Violation", 15714, 1},
        {"Entete", 25466, 0},
        {"Signature", 3599, 0},
        {"SignatureEMail", 3599, 0},
        {"InternetActualiteContenu", 1000, 0},
        {"ModeleOrientation", 829, 0},
        {"Bulletin", 750, 0},
        {"Message", 663, 0},
        {"QCM", 570, 0},
        {"MailType", 507, 0},
        {"AutorisationProfesseur", 479, 0},
        {"Alerte", 5, 0},
        {"RelationAbsenceRessourceProf", 12, 0},
        {"RelationActeMedicalPassageInfirmerie", 12, 0},
        {"RelationAlternancePeriodeCalendrierCalendrier", 17, 0},
        {"RelationAssouplissementMatiereRessource", 15, 0},
        {"RelationBourseEleve", 20, 0},
        {"RelationBourseEleveGEP", 12, 0},
        {"RelationClasseMatiere", 16, 0},
        {"RelationClasseMEF", 12, 0},
        {"RelationClassePilierDeCompetence", 16, 0},
        {"RelationClassePP", 12, 0},
        {"RelationClassePrevMef", 16, 0},
        {"RelationClassePrevPP", 12, 0},
        {"RelationClasseResponsable", 13, 0},
        {"RelationClasseSessionRencontre", 12, 0},
        {"RelationClasseSimulation", 12, 0},
        {"RelationConseilCoursMaintenu", 12, 0},
        {"RelationCoordinateurPoleDisciplinaire", 12, 0},
    };
    // The tables only older files hold are looked at in a base of such a file.
    TBaseVuzEssai b;
    // Version 26 still stores the tables that ended with 27 or 2017; the one that ended with 26
    // needs the base of version 25 below.
    TBaseVuzEssai ancienne(true, true, {26, 0, 0, 0});
    TBaseVuzEssai avant26(true, true, {25, 0, 0, 0});
    for (const QString &nom : NomsNetTablesEcoleReelles()) {
        // The current version is asked first, so a table still in use is checked in its present
        // form and the older bases serve only for those it lacks.
        TNetXi *t = b.Net->NetTable(nom);
        if (!t) t = ancienne.Net->NetTable(nom);
        if (!t) t = avant26.Net->NetTable(nom);
        ASSERT_TRUE(t) << nom.toStdString();
        // Stays 0 for a table that is not in the list above, whose number of articles per block is
        // then not checked.
        uint8_t drapeau = 0;
        for (const auto &c : tailles)
            if (nom == QLatin1String(c.nom)) {
                // The type is written out because 1 and the quotient have different types, from
                // which std::max could not deduce one.
                EXPECT_EQ(t->ArticlesParBloc(), std::max<uint32_t>(1, 16384 / c.taille))
                    << nom.toStdString();
                drapeau = c.drapeau;
            }
        EXPECT_EQ(t->Option(), drapeau) << nom.toStdString();
    }
}
