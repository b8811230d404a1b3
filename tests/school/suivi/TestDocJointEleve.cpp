/*
 * Tests the documents attached to a pupil and the pupil's memos. Documents are built from a common
 * record, with or without a file row, then read back through getters that return fallback values
 * for unknown numbers; lookups by owner and label follow. The memo test pins the clock first,
 * because which memos are over a year old depends on the current day.
 */
#include "school/suivi/DocJointEleve.h"
#include "school/suivi/MemoEleve.h"

#include "school/BaseEcoleEssai.h"

#include "core/application/HorlogeDateTest.h"
#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Responsable.h"
#include "school/suivi/LienExterne.h"
#include "school/suivi/Publication.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TDocumentsEssai : ::testing::Test {
    // Declared first because the table reference and the pupil below are initialised from it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDocJointEleve &D = *Base->XiDocJointEleve;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);

    TypeDocJointEleve Document(const QString &ALibelle, uint32_t AFichier = 0) const {
        TypeDocJointEleve r{};
        r.NumeroEleve = Eleve;
        r.LienExterne.LibellePublie = ALibelle;
        // Without a file number the link keeps its zeroed state, whose nature is a web address;
        // the nature and the file number are set together.
        if (AFichier) {
            r.LienExterne.NatureDocument = DJ_Fichier;
            r.LienExterne.NumeroFichierExterne = AFichier;
        }
        return r;
    }
    uint32_t Fichier(const QString &AChemin) {
        return Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, AChemin, 10, u"ab"_s});
    }
};
} // namespace

TEST_F(TDocumentsEssai, LiensEtChemins) {
    TypeLienExterne lien{};
    EXPECT_EQ(lien.NatureDocument, DJ_URL);
    lien.LibellePublie = u"x"_s;
    lien.NumeroFichierExterne = 3;
    // Resetting is not the same as value initialisation: it clears the label and file number, but
    // leaves the nature as a file where a fresh link is a web address.
    lien.Initialiser();
    EXPECT_TRUE(lien.EstUnFichier());
    EXPECT_EQ(lien.LibellePublie, QString());
    EXPECT_EQ(lien.NumeroFichierExterne, 0u);

    const uint32_t fichier = Fichier(u"eleves\\bulletin.pdf"_s);
    const uint32_t f = D.Creer(Document(u"Bulletin"_s, fichier));
    const uint32_t web = D.Creer(Document(u"Site"_s));
    EXPECT_EQ(D.GetNatureDocument(web), DJ_URL);
    // An unknown document is reported as a file, so this answer alone does not prove that the
    // document exists.
    EXPECT_EQ(D.GetNatureDocument(999), DJ_Fichier);
    // The stored text as it is, backslash included; never joined to a folder here.
    EXPECT_EQ(D.GetCheminRelatifFichier(f), u"eleves\\bulletin.pdf"_s);
    EXPECT_EQ(D.GetCheminRelatifFichier(web), QString());
    EXPECT_EQ(D.GetCheminRelatifFichier(999), QString());
    EXPECT_EQ(D.GetLibellePublie(999), QString());
    TypeLienExterne copie{};
    copie.LibellePublie = u"inchangé"_s;
    // For an unknown document the output is left untouched, so the caller must fill it beforehand
    // or check the number first.
    D.GetLienExterne(999, copie);
    EXPECT_EQ(copie.LibellePublie, u"inchangé"_s);
    D.GetLienExterne(f, copie);
    EXPECT_EQ(copie.NumeroFichierExterne, fichier);

    // The file is referenced through the dotted field.
    EXPECT_THROW(Base->XiFichierExterne->Supprimer(TCardinalDynArray{fichier}),
                 EExceptionReferencementArticleSurSuppression);
    // No file row has number 999, so the document is refused at creation.
    EXPECT_THROW(D.Creer(Document(u"Perdu"_s, 999)), EExceptionReferencementInvalide);
}

TEST_F(TDocumentsEssai, DossierEtLibelles) {
    TypeEleve e;
    Base->XiEleve->ValeursParDefautDe(e);
    // Copying the existing pupil replaces the defaults just loaded and gives a complete row, of
    // which only the identifier and the name are changed.
    e = Base->XiEleve->GetExistant(Eleve);
    e.Ident = 57;
    e.Nom = u"Cinquante-sept"_s;
    const uint32_t n57 = Base->XiEleve->CreerArticle(&e);
    // The folder is named after the number 57 with a trailing backslash, not after the surname. An
    // unknown pupil throws here, where the document getters return a fallback.
    EXPECT_EQ(D.NomDossierEleve(n57), u"57\\"_s);
    EXPECT_THROW(D.NomDossierEleve(999), EExceptionArticleInexistant);

    TypeDocJointEleve r = Document(u"Rapport"_s);
    r.GenreProprietaire = GIA_Responsable;
    TypeResponsable resp;
    Base->XiResponsable->ValeursParDefautDe(resp);
    resp.Nom = u"Parent"_s;
    resp.NumeroAuthentifiant = Base->CreerAuthentifiant(u"p"_s);
    resp.NumeroAuthentifiantENT = resp.NumeroAuthentifiant;
    r.NumeroProprietaire = Base->XiResponsable->Creer(resp);
    const uint32_t rapport = D.Creer(r);
    // The second document differs from the first only by the case of its label, and the exact
    // search below must find just the first.
    r.LienExterne.LibellePublie = u"RAPPORT"_s;
    D.Creer(r);
    EXPECT_EQ(D.DocumentsDeEleveParProprietaireEtLibelle(Eleve, GIA_Responsable,
                                                         r.NumeroProprietaire, u"Rapport"_s),
              TableauCardinal({rapport}));
    // The owner's number is the same but the kind is not, so nothing matches: both are needed to
    // name an owner.
    EXPECT_TRUE(D.DocumentsDeEleveParProprietaireEtLibelle(Eleve, GIA_Professeur,
                                                           r.NumeroProprietaire, u"Rapport"_s)
                    .isEmpty());
    EXPECT_EQ(D.DocumentsDeProprietaire(r.NumeroProprietaire, GIA_Responsable).size(), 2);
    // The depositor is checked in the table of its kind.
    r.NumeroProprietaire = 999;
    EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide);
}

TEST(MemoEleve, NouveauEtAnciens) {
    const TDateTime aujourdhui = TMethodesCalendrier::EncoderDate(2025, 3, 10);
    // Set before the base is created and held until the test ends, so the code under test sees 10
    // March 2025 at 18:00 (0.75 of a day).
    const THorlogeDateTest horloge(aujourdhui + 0.75);
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMemoEleve &m = *base->XiMemoEleve;
    TypeMemoEleve r;
    m.ValeursParDefautDe(r);
    // A new memo has no date, even with the clock set; callers must fill it in.
    EXPECT_EQ(r.Date, 0.0);
    EXPECT_EQ(r.Publications, TypesPublication{tp_DirIzirorar});
    // Each helper changes its own flag only: adding one and removing the other leaves exactly the
    // first.
    DefinirPublicationEnseignant(r.Publications, true);
    DefinirPublicationDirIzirorar(r.Publications, false);
    EXPECT_EQ(r.Publications, TypesPublication{tp_Enseignant});

    r.NumeroEleve = base->CreerEleve(u"Durand"_s);
    // Every call reuses the captured record and changes only its date, so the memos share the
    // pupil and the publication set.
    const auto memo = [&](int32_t AAnnee, int32_t AMois, int32_t AJour, double AHeure) {
        r.Date = TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour) + AHeure;
        return m.Creer(r);
    };
    const uint32_t neufMars = memo(2024, 3, 9, 0.9);
    memo(2024, 3, 10, 0.1);
    memo(2025, 1, 1, 0.0);
    const uint32_t ancien = memo(2020, 6, 1, 0.0);
    // The limit is the start of 10 March 2024, whatever the hour now. The memo of 9 March at 21:36
    // is older, while that of 10 March at 02:24 is kept out although more than a year has passed
    // by 18:00.
    EXPECT_EQ(m.MemosDePlusDUnAn(), TableauCardinal({neufMars, ancien}));
    EXPECT_EQ(m.MemosDeEleve(r.NumeroEleve).size(), 4);
    r.NumeroEleve = 0;
    // A memo must belong to a pupil, so number 0 is refused like an unknown one.
    EXPECT_THROW(m.Creer(r), EExceptionReferencementInvalide);
}
