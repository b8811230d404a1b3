/*
 * Checks the documents attached to the school's teachers and staff: the folder each owner's files
 * go to, the key that tells documents apart, and the references that hold the owner and the stored
 * file in place. The folder is not stored but worked out at each call, from the genre of the
 * owner, the identifier found in the owner's row and the country of the base. Row numbers and
 * identifiers are different things here: lookups take the number, folders show the identifier.
 */
#include "school/communication/DocJointEtablissement.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TDocumentsEtablissementEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDocJointEtablissement &D = *Base->XiDocJointEtablissement;

    // The identifier is chosen by the test because it appears in the expected folder. It also goes
    // into the name, so that two teachers do not share one.
    uint32_t Professeur(uint32_t AIdent) {
        TypeProfesseur p = Base->NouveauProfesseur(u"Martin %1"_s.arg(AIdent), u"Paul"_s);
        p.Ident = AIdent;
        return Base->XiProfesseur->CreerArticle(&p);
    }
    // The name and the login are constant: each test creates a single staff member.
    uint32_t Personnel(uint32_t AIdent) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Ident = AIdent;
        p.Nom = u"BLANC"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"blanc"_s);
        return Base->XiPersonnel->CreerArticle(&p);
    }
    // This goes through the checked creation, so the genre and the number must name an owner the
    // table accepts.
    uint32_t Document(TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire,
                      const QString &ALibelle, const QString &AAdresse = QString(),
                      TypeNatureLienExterne ANature = DJ_URL) {
        TypeDocJointEtablissement r{};
        r.GenreProprietaire = AGenre;
        r.NumeroProprietaire = AProprietaire;
        r.LienExterne.NatureDocument = ANature;
        r.LienExterne.LibellePublie = ALibelle;
        r.LienExterne.AdressePhysique = AAdresse;
        return D.Creer(r);
    }
    // A row of a genre the checked creation refuses, made as a file's reading makes it.
    uint32_t DocumentLu(TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire,
                        const QString &ALibelle) {
        TypeDocJointEtablissement r{};
        // The identifier is set by hand, one above the last in use, because the row is added as it
        // is; Document leaves it at 0.
        r.Ident = D.DernierIdent() + 1;
        r.GenreProprietaire = AGenre;
        r.NumeroProprietaire = AProprietaire;
        r.LienExterne.NatureDocument = DJ_URL;
        r.LienExterne.LibellePublie = ALibelle;
        return D.Ajouter(r);
    }
};
} // namespace

// The folder of an owner: teachers and staff only, named after the base's country, with the
// owner's identifier, 0 once the row is gone.
TEST_F(TDocumentsEtablissementEssai, DossiersDesProprietaires) {
    const uint32_t prof = Professeur(1234), perso = Personnel(77);
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    const uint32_t parent = CreerResponsableEssai(*Base, u"Durand"_s);
    // A staff owner with number 0 keeps the folder of the staff with identifier 0, whereas a genre
    // without folder gives an empty string whatever its number.
    const struct {
        TypeGenreIndividuAuteur genre;
        uint32_t numero;
        const char16_t *dossier;
    } cas[] = {
        {GIA_Professeur, prof, u"ENSEIGNANTS\\1234\\"},
        {GIA_Personnel, perso, u"PERSONNELS\\77\\"},
        {GIA_Personnel, 0, u"PERSONNELS\\0\\"},
        {GIA_Administratif, 0, u""},
        {GIA_Eleve, eleve, u""},
        {GIA_Responsable, parent, u""},
        {GIA_Inspecteur, 0, u""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.genre));
        EXPECT_EQ(D.DossierDeProprietaire(c.genre, c.numero), QString::fromUtf16(c.dossier));
        // Teachers and staff take the checked creation; the other genres would be refused by it
        // and go in as read rows. Both ways must then give the same folder as the owner itself.
        // The label is the same each time, which is allowed since the owners differ.
        const bool garde = c.genre == GIA_Professeur || c.genre == GIA_Personnel;
        const uint32_t doc = garde ? Document(c.genre, c.numero, u"Plan"_s)
                                   : DocumentLu(c.genre, c.numero, u"Plan"_s);
        ASSERT_NE(doc, 0u);
        EXPECT_EQ(D.DossierDeDocument(doc), QString::fromUtf16(c.dossier));
    }
    EXPECT_EQ(D.DossierDeDocument(999), QString());
    // An unknown teacher is not an error: the genre still gives the folder, and the identifier
    // falls back to 0.
    EXPECT_EQ(D.DossierDeProprietaire(GIA_Professeur, 999), u"ENSEIGNANTS\\0\\"_s);

    // A document whose teacher is gone (a store that lost him) keeps the teachers' folder.
    const uint32_t parti = Professeur(5678);
    const uint32_t doc = Document(GIA_Professeur, parti, u"Plan"_s);
    EXPECT_EQ(D.DossierDeDocument(doc), u"ENSEIGNANTS\\5678\\"_s);
    // SupprimerNumeros is used because Supprimer would refuse a teacher whom a document still
    // names.
    Base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{parti});
    EXPECT_EQ(D.DossierDeDocument(doc), u"ENSEIGNANTS\\0\\"_s);

    // The country is read at each call, so the folders follow the base's.
    Base->Information->FPays = ITALIE;
    EXPECT_EQ(D.DossierDeProprietaire(GIA_Professeur, prof), u"DOCENTI\\1234\\"_s);
}

// A table that finds no application information names the folders in French.
TEST_F(TDocumentsEtablissementEssai, SansInformationApplicationEnFrancais) {
    // The country is set to Italy on purpose: French names below can then come only from the
    // missing information and not from the country.
    Base->Information->FPays = ITALIE;
    const uint32_t prof = Professeur(12);
    TXiDocJointEtablissement seule(*Base->XiFichierExterne, *Base->XiPersonnel,
                                   *Base->XiProfesseur);
    // The table still reads the same teachers as D, hence the identifier 12, but has no base in
    // which to find the application information.
    seule.DefinirBase(nullptr);
    EXPECT_EQ(seule.DossierDeProprietaire(GIA_Professeur, prof), u"ENSEIGNANTS\\12\\"_s);
    // D, still attached to the base, shows that the country did take effect.
    EXPECT_EQ(D.DossierDeProprietaire(GIA_Professeur, prof), u"DOCENTI\\12\\"_s);
}

TEST_F(TDocumentsEtablissementEssai, ClesEtLectures) {
    const uint32_t prof = Professeur(5);
    const uint32_t a = Document(GIA_Professeur, prof, u"Programme"_s, u"http://a"_s);
    // Only the address differs: both are kept and both have the label.
    const uint32_t b = Document(GIA_Professeur, prof, u"Programme"_s, u"http://b"_s);
    const uint32_t c = Document(GIA_Professeur, prof, u"Annexe"_s, u"x.pdf"_s, DJ_Fichier);
    // The staff member has the same identifier as the teacher, and his document the same label and
    // address: only the kind of owner keeps the two apart.
    const uint32_t perso = Personnel(5);
    const uint32_t autre = Document(GIA_Personnel, perso, u"Programme"_s, u"http://a"_s);
    EXPECT_EQ(D.DocumentsDeProprietaireEtLibelle(GIA_Professeur, prof, u"Programme"_s),
              (TCardinalDynArray{a, b}));
    // The label orders the list: Annexe, created last, comes first. This method takes the number
    // before the genre, the reverse of its neighbours.
    EXPECT_EQ(D.DocumentsDeProprietaire(prof, GIA_Professeur), (TCardinalDynArray{c, a, b}));
    EXPECT_EQ(D.NumeroDocument(GIA_Professeur, prof, u"Programme"_s, u"http://b"_s), b);
    EXPECT_EQ(D.NumeroDocument(GIA_Personnel, perso, u"Programme"_s, u"http://a"_s), autre);
    // The address is part of the key: a known owner and label with an unknown address find
    // nothing.
    EXPECT_EQ(D.NumeroDocument(GIA_Professeur, prof, u"Programme"_s, u"http://c"_s), 0u);
    // Owner, label and address all equal those of the first document, and that is refused.
    EXPECT_THROW(Document(GIA_Professeur, prof, u"Programme"_s, u"http://a"_s),
                 EExceptionCreationImpossible);

    EXPECT_EQ(D.NatureDocument(a), DJ_URL);
    EXPECT_EQ(D.NatureDocument(c), DJ_Fichier);
    EXPECT_TRUE(D.EstUnFichier(c));
    EXPECT_FALSE(D.EstUnFichier(a));
    EXPECT_EQ(D.LibelleDocument(c), u"Annexe"_s);
    EXPECT_EQ(D.LienExterne(c).AdressePhysique, u"x.pdf"_s);

    // A missing document: a file by its nature, nothing else.
    EXPECT_EQ(D.NatureDocument(999), DJ_Fichier);
    EXPECT_FALSE(D.EstUnFichier(999));
    EXPECT_EQ(D.LibelleDocument(999), QString());
    EXPECT_EQ(D.LienExterne(999).LibellePublie, QString());
    EXPECT_EQ(D.LienExterne(999).NumeroFichierExterne, 0u);
}

// The owner and the stored file are referenced: neither goes while a document names it.
TEST_F(TDocumentsEtablissementEssai, References) {
    const uint32_t prof = Professeur(5);
    // The file is created first, since the document refers to it by number.
    const uint32_t fichier =
        Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, u"docs\\a.pdf"_s, 10, u"ab"_s});
    TypeDocJointEtablissement r{};
    r.GenreProprietaire = GIA_Professeur;
    r.NumeroProprietaire = prof;
    r.LienExterne.NatureDocument = DJ_Fichier;
    r.LienExterne.NumeroFichierExterne = fichier;
    D.Creer(r);
    EXPECT_THROW(Base->XiFichierExterne->Supprimer(TCardinalDynArray{fichier}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{prof}),
                 EExceptionReferencementArticleSurSuppression);
    // The row is reused with one field changed at a time, so each refusal below comes from the
    // owner.
    r.NumeroProprietaire = 999;
    EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide);
    // Only a teacher or a staff member owns a document the file keeps: the administration
    // and the other genres are refused, whatever the number.
    r.NumeroProprietaire = 0;
    for (const TypeGenreIndividuAuteur genre : {GIA_Administratif, GIA_Eleve, GIA_Inspecteur}) {
        r.GenreProprietaire = genre;
        EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide) << int(genre);
    }
    r.GenreProprietaire = GIA_Personnel;
    // Number 0 is accepted for the staff, though the same 0 was just refused for the
    // administration: for this genre it means no particular person, while 999 names someone who
    // does not exist.
    EXPECT_NE(D.Creer(r), 0u);
}
