/*
 * Checks two linked tables: locker documents, and the deposits that hand a document to a class,
 * group, level, teacher or other recipient. A test creates documents through the fixture, deposits
 * them, then compares lookups with the numbers that creation returned and expects an exception for
 * each refused write. Documents have to exist before their deposits, because a deposit refers to
 * its document and its recipient by number, and a document that still has deposits cannot be
 * deleted. A deposit's status decides whether it counts as active, and many of the lookups depend
 * on that.
 */
#include "school/communication/DepotDocumentCasier.h"
#include "school/communication/DocumentCasier.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/communication/GenreDocumentCasier.h"
#include "school/communication/StatutDocumentCasier.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"
#include "school/types/DestinataireDocsCasiers.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Member order matters: Base comes first because the two table references, Prof and Classe are all
// initialised from it. GoogleTest builds a new fixture for each test, so rows and numbers do not
// carry over from one to the next.
struct TCasiersEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDocumentCasier &Documents = *Base->XiDocumentCasier;
    TXiDepotDocumentCasier &Depots = *Base->XiDepotDocumentCasier;
    const uint32_t Prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t Classe = Base->CreerClasse(u"6A"_s);

    // Genre and number of the depositor are separate arguments, so that a test can pair a genre
    // with a number that does not exist or does not suit it. Fields not set here keep their
    // defaults, among them a modifier with number 0, which Creer accepts.
    uint32_t Document(TypeGenreDocumentCasier AGenre, TypeGenreIndividuAuteur ADeposant,
                      uint32_t ANumero, const QString &ALibelle, TDateTime ADate = 45000,
                      uint32_t AMatiere = 0) {
        TypeDocumentCasier r{};
        r.GenreDocument = AGenre;
        r.GenreDepositaire = ADeposant;
        r.NumeroDepositaire = ANumero;
        r.LienExterne.NatureDocument = DJ_URL;
        r.LienExterne.LibellePublie = ALibelle;
        r.Date = ADate;
        r.NumeroMatiere = AMatiere;
        return Documents.Creer(r);
    }
    // The record is filled by position, so these values must follow the field order of the struct.
    // The document and the recipient are both plain uint32_t numbers: swapping them would still
    // compile and would link the wrong rows.
    uint32_t Deposer(uint32_t ADocument, TypeDestinataireDocsCasiers AGenre, uint32_t ADestinataire,
                     TypeStatutDocumentCasier AStatut = SDC_NonLu) {
        return Depots.Creer(
            TypeDepotDocumentCasier{0, ADocument, AGenre, ADestinataire, AStatut, 45000});
    }
};
} // namespace

TEST_F(TCasiersEssai, GenresAdmis) {
    // The two rights differ for administration alone, which may deposit but not modify. The
    // historical teacher and staff genres keep both rights, like their current counterparts.
    const struct {
        TypeGenreIndividuAuteur genre;
        bool depositaire, modifiant;
    } cas[] = {
        {GIA_Administratif, true, false},
        {GIA_Inspecteur, false, false},
        {GIA_Personnel, true, true},
        {GIA_Professeur, true, true},
        {GIA_ProfesseurHistorique, true, true},
        {GIA_PersonnelHistorique, true, true},
        {GIA_MaitreDeStage, false, false},
        {GIA_Responsable, false, false},
        {GIA_Eleve, false, false},
        {GIA_Utilisateur, false, false},
    };
    for (const auto &c : cas) {
        // Both expectations below are reported with the genre under test, since the line number
        // alone would not tell which row failed.
        SCOPED_TRACE(int(c.genre));
        EXPECT_EQ(TXiDocumentCasier::EstGenreDepositaireValide(c.genre), c.depositaire);
        EXPECT_EQ(TXiDocumentCasier::EstGenreModifiantValide(c.genre), c.modifiant);
    }
}

TEST_F(TCasiersEssai, Documents) {
    // The labels run against the creation order, "Plan" before "Annexe", so the sorted lists
    // further down can be told apart from lists in order of creation.
    const uint32_t a = Document(GDC_DocPedagogique, GIA_Professeur, Prof, u"Plan"_s, 45002);
    const uint32_t b = Document(GDC_DocPedagogique, GIA_Professeur, Prof, u"Annexe"_s, 45001);
    const uint32_t c = Document(GDC_DocCasier, GIA_Professeur, Prof, u"Note"_s);
    const uint32_t admin = Document(GDC_DocPartage, GIA_Administratif, 0, u"Règlement"_s);
    // Staff with number 0 is accepted as a depositor without a name, whereas the unknown teacher
    // 999 just below is refused: zero means no reference, any other number must exist.
    const uint32_t anonyme = Document(GDC_DocPartage, GIA_Personnel, 0, u"Menu"_s);
    EXPECT_THROW(Document(GDC_DocCasier, GIA_Professeur, 999, u"X"_s),
                 EExceptionReferencementInvalide);
    // A named depositor or modifier of a genre the lockers do not admit is refused; the
    // default record, administration as modifier with no number, is taken.
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    // The count is taken before the refused creation and compared after it, to show that the
    // failure leaves no row behind.
    const int avant = Documents.NombreArticles();
    EXPECT_THROW(Document(GDC_DocCasier, GIA_Eleve, eleve, u"X"_s), EExceptionCreationImpossible);
    EXPECT_EQ(Documents.NombreArticles(), avant);
    const uint32_t defaut = Documents.Creer(TypeDocumentCasier{});
    EXPECT_EQ(Documents.Get(defaut)->NumeroModifiant, 0u);
    // This is a copy of the stored record, so the changes below reach the table only through
    // Modifier.
    TypeDocumentCasier parEleve = *Documents.Get(c);
    parEleve.GenreModifiant = GIA_Eleve;
    parEleve.NumeroModifiant = eleve;
    EXPECT_THROW(Documents.Modifier(c, parEleve), EExceptionModificationImpossible);
    // Administration passes as modifier in the default record because its number is 0. With a real
    // number it counts as a named modifier, and its genre is then refused.
    parEleve.GenreModifiant = GIA_Administratif;
    parEleve.NumeroModifiant = Prof;
    EXPECT_THROW(Documents.Modifier(c, parEleve), EExceptionModificationImpossible);
    // Two refused modifications later, the stored record still has no modifier.
    EXPECT_EQ(Documents.Get(c)->NumeroModifiant, 0u);
    // The default record would otherwise be counted in the lists by genre or by subject; the total
    // of five expected for subject 0 relies on its removal.
    Documents.Supprimer(TCardinalDynArray{defaut});

    // Number 0 is normal for administration, so that document does not count as lacking a
    // depositor number, while the staff one does. A missing document answers false as well.
    EXPECT_FALSE(Documents.DepositaireSansNumero(admin));
    EXPECT_TRUE(Documents.DepositaireSansNumero(anonyme));
    EXPECT_FALSE(Documents.DepositaireSansNumero(a));
    EXPECT_FALSE(Documents.DepositaireSansNumero(999));
    EXPECT_EQ(Documents.DateDocument(a), 45002.0);
    EXPECT_EQ(Documents.DateDocument(999), 0.0);
    EXPECT_EQ(Documents.GenreDocumentDe(a), GDC_DocPedagogique);
    // A missing document reads as GDC_DocCasier, which is also the real genre of c, so this answer
    // alone cannot prove that the document exists.
    EXPECT_EQ(Documents.GenreDocumentDe(999), GDC_DocCasier);
    EXPECT_EQ(Documents.NumeroFichierExterneDe(a), 0u);

    // By published label within a depositor, whatever the dates.
    EXPECT_EQ(Documents.ListeDocumentsDeDepositaire(GDC_DocPedagogique, GIA_Professeur, Prof),
              (TCardinalDynArray{b, a}));
    // The same genre and depositor match both a and b; the label narrows the result to a, and
    // subject 0 matches since neither has a subject.
    EXPECT_EQ(Documents.ListeDocuments(GDC_DocPedagogique, GIA_Professeur, Prof, 0, u"Plan"_s),
              TCardinalDynArray{a});
    // "Règlement" comes before "Menu" here: the label orders documents within one depositor, and
    // these two have different depositor genres.
    EXPECT_EQ(Documents.ListeDocumentsDeGenre(GDC_DocPartage), (TCardinalDynArray{admin, anonyme}));
    // Without a document genre the order is no longer by label: a ("Plan") precedes b ("Annexe").
    EXPECT_EQ(Documents.ListeDeDepositaire(Prof, GIA_Professeur), (TCardinalDynArray{a, b, c}));
    // Five documents have no subject: a, b, c, admin and anonyme.
    EXPECT_EQ(Documents.ListeDeMatiere(0).size(), 5);

    // Having deposited b does not make the teacher its modifier; the modifier lists find it once
    // these two fields are saved.
    TypeDocumentCasier modifie = *Documents.Get(b);
    modifie.GenreModifiant = GIA_Professeur;
    modifie.NumeroModifiant = Prof;
    Documents.Modifier(b, modifie);
    EXPECT_EQ(Documents.ListeDeModifiant(Prof, GIA_Professeur), TCardinalDynArray{b});
    EXPECT_TRUE(Documents.EnsembleDocumentsDeModifiant(GDC_DocPedagogique, GIA_Professeur, Prof)
                    .IsEqual({b}));
    // The teacher deposited c, of this genre, but has not modified it, so the set is empty.
    EXPECT_TRUE(
        Documents.EnsembleDocumentsDeModifiant(GDC_DocCasier, GIA_Professeur, Prof).IsEmpty());
}

// The two conversions are not inverses. A group becomes a guardian, and a guardian becomes a
// class, so going there and back loses the original kind.
TEST_F(TCasiersEssai, Conversions) {
    // Every kind that is not an individual stands as a guardian.
    EXPECT_EQ(DestinataireVersGenreIndividuAuteur(DDC_Classe), GIA_Responsable);
    EXPECT_EQ(DestinataireVersGenreIndividuAuteur(DDC_Groupe), GIA_Responsable);
    EXPECT_EQ(DestinataireVersGenreIndividuAuteur(DDC_Niveau), GIA_Responsable);
    EXPECT_EQ(DestinataireVersGenreIndividuAuteur(DDC_MaitreDeStage), GIA_MaitreDeStage);
    EXPECT_EQ(DestinataireVersGenreIndividuAuteur(DDC_Personnel), GIA_Personnel);
    EXPECT_EQ(DestinataireVersGenreIndividuAuteur(DDC_Professeur), GIA_Professeur);
    // And back: a pupil's or a guardian's genre lands on a class.
    EXPECT_EQ(GenreIndividuAuteurVersDestinataire(GIA_Personnel), DDC_Personnel);
    EXPECT_EQ(GenreIndividuAuteurVersDestinataire(GIA_Professeur), DDC_Professeur);
    EXPECT_EQ(GenreIndividuAuteurVersDestinataire(GIA_MaitreDeStage), DDC_MaitreDeStage);
    // The class is the fallback for genres with no recipient kind of their own. A historical
    // teacher falls there too, although a current one maps to DDC_Professeur.
    for (const TypeGenreIndividuAuteur g :
         {GIA_Eleve, GIA_Responsable, GIA_Administratif, GIA_ProfesseurHistorique})
        EXPECT_EQ(GenreIndividuAuteurVersDestinataire(g), DDC_Classe) << int(g);
}

TEST_F(TCasiersEssai, Depots) {
    const uint32_t doc = Document(GDC_DocPedagogique, GIA_Professeur, Prof, u"Plan"_s);
    const uint32_t autre = Document(GDC_DocPedagogique, GIA_Professeur, Prof, u"Annexe"_s);
    // This document stays without deposits until late in the test, so that administration can be
    // seen first without, then with an active deposit.
    const uint32_t partage = Document(GDC_DocPartage, GIA_Administratif, 0, u"Règlement"_s);
    // Calling first() needs a non-empty list, so the base must already hold at least one level
    // when the test starts.
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().first();

    // One document gets three recipients with three different statuses, and the second a single
    // deleted deposit. Later expectations rest on this mix: doc is active for the class and the
    // level, deleted for the teacher, and autre is active for nobody.
    const uint32_t dc = Deposer(doc, DDC_Classe, Classe, SDC_Lu);
    const uint32_t dp = Deposer(doc, DDC_Professeur, Prof, SDC_Supprime);
    const uint32_t dn = Deposer(doc, DDC_Niveau, niveau, SDC_ARelire);
    const uint32_t ac = Deposer(autre, DDC_Classe, Classe, SDC_Supprime);
    // Document, recipient kind and recipient together are unique. The status plays no part: this
    // one would be unread where the existing one is read, and it is still refused.
    EXPECT_THROW(Deposer(doc, DDC_Classe, Classe), EExceptionCreationImpossible);
    // Unlike a depositor, a recipient cannot be 0: a deposit needs a real target as well as a real
    // document.
    EXPECT_THROW(Deposer(doc, DDC_Groupe, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Deposer(doc, DDC_Groupe, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Deposer(0, DDC_Classe, Classe), EExceptionReferencementInvalide);
    EXPECT_THROW(Documents.Supprimer(TCardinalDynArray{doc}),
                 EExceptionReferencementArticleSurSuppression);

    // The same kind of lookup is offered from the recipient's side and from the document's side,
    // with the arguments in a different order. Where no deposit matches, the answer is 0.
    EXPECT_EQ(Depots.NumeroDepotDeDestinataire(DDC_Niveau, niveau, doc), dn);
    EXPECT_EQ(Depots.NumeroDepotDeDocument(doc, DDC_Professeur, Prof), dp);
    EXPECT_EQ(Depots.NumeroDepotDeDocument(autre, DDC_Professeur, Prof), 0u);
    // The class has dc and ac, and ac is deleted: this list ignores the status.
    EXPECT_EQ(Depots.DepotsDeDestinataire(Classe, DDC_Classe).size(), 2);
    // The level's deposit precedes the teacher's although it was created after it, so the list
    // does not follow creation order.
    EXPECT_EQ(Depots.DepotsDeDocument(doc), (TCardinalDynArray{dc, dn, dp}));
    EXPECT_EQ(Depots.GetNumeroDocumentCasier(ac), autre);
    EXPECT_EQ(Depots.GetNumeroDocumentCasier(999), 0u);
    EXPECT_EQ(Depots.GetStatutDocument(dc), SDC_Lu);
    EXPECT_EQ(Depots.GetStatutDocument(dp), SDC_Supprime);
    // A missing deposit reads as deleted, so code that tests for an active status treats it as
    // inactive.
    EXPECT_EQ(Depots.GetStatutDocument(999), SDC_Supprime);

    // Active means any status other than deleted: dc is read and dn is to be read again, so both
    // count, while dp does not.
    EXPECT_TRUE(Depots.DepotsActifsDeDocument(doc).IsEqual({dc, dn}));
    EXPECT_TRUE(Depots.DocumentsActifsDeDestinataire(DDC_Classe, Classe).IsEqual({doc}));
    EXPECT_TRUE(Depots.DocumentsActifsDeDestinataire(DDC_Professeur, Prof).IsEmpty());
    // The last argument restricts the answer to active deposits. The teacher's deposit is deleted,
    // so he appears with false and vanishes with true.
    EXPECT_TRUE(Depots.DestinatairesDeDocument(DDC_Professeur, doc, false).IsEqual({Prof}));
    EXPECT_TRUE(Depots.DestinatairesDeDocument(DDC_Professeur, doc, true).IsEmpty());
    EXPECT_TRUE(Depots.DestinatairesDeDocument(DDC_Classe, autre, false).IsEqual({Classe}));

    // Active for the class, deleted for the teacher; `autre`'s active level deposit beside
    // its deleted class one does not make it active for the classes.
    const uint32_t an = Deposer(autre, DDC_Niveau, niveau);
    EXPECT_EQ(Depots.DocumentsDeGenreAvecDepotActif(GDC_DocPedagogique, DDC_Classe),
              TCardinalDynArray{doc});
    // autre comes first although it was created after doc, which agrees with the order of their
    // labels, "Annexe" then "Plan".
    EXPECT_EQ(Depots.DocumentsDeGenreAvecDepotActif(GDC_DocPedagogique, DDC_Niveau),
              (TCardinalDynArray{autre, doc}));
    Depots.Supprimer(TCardinalDynArray{an});
    EXPECT_TRUE(
        Depots.DocumentsDeGenreAvecDepotActif(GDC_DocPedagogique, DDC_Professeur).isEmpty());
    EXPECT_TRUE(Depots.DocumentsDeGenreAvecDepotActif(GDC_DocPartage, DDC_Classe).isEmpty());

    // This asks about the person who deposited the documents, not the recipient: dc and dn are
    // active deposits of the teacher's document.
    EXPECT_TRUE(Depots.ADepotsActifsDeDeposant(GIA_Professeur, Prof));
    EXPECT_FALSE(Depots.ADepotsActifsDeDeposant(GIA_Administratif, 0));
    Deposer(partage, DDC_Professeur, Prof, SDC_NonLu);
    EXPECT_TRUE(Depots.ADepotsActifsDeDeposant(GIA_Administratif, 0));
    EXPECT_EQ(Depots.DocumentsDeGenreAvecDepotActif(GDC_DocPartage, DDC_Professeur),
              TCardinalDynArray{partage});
}
