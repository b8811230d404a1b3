/*
 * Checks how news items are stored: the round trip and exact bytes of the current layout, then the
 * reading of three older ones. Older records also hold the content of the item, which the current
 * article does not take; reading passes it to a converter registered on the target, and reports
 * the loss when there is none. The author is resolved by genre and by version, sometimes to the
 * stored staff member, sometimes to the connected user's, sometimes to nobody. The helpers make
 * the supports and a sample item for either side, so expected numbers come from the supports'
 * results.
 */
#include "stored/ConvertisseurActualiteEssai.h"
#include "stored/NetBaseEcoleEssai.h"
#include "stored/UtilisateurConnecteEssai.h"

#include "stored/communication/NetInternetActualite.h"

#include "school/communication/InternetActualite.h"
#include "school/communication/InternetCategorie.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagActualite = QStringLiteral("INTERNETACTUALITE");
const QString KRefusAuteur = QStringLiteral("Article IndividuAuteur inexistant pour le genre");
// The 1 is the number of contents lost, so this exact text fits only a section with a single older
// item, as in SansConvertisseur.
const QString KContenusPerdus =
    QStringLiteral("INTERNETACTUALITE : 1 contenus d'actualités non repris, convertisseur "
                   "C_Cvt_ActualiteAvant2017 absent");

// A category and two staff members; the second stands for the connected user when AConnecte.
struct TAppuisActualite {
    uint32_t Categorie, Personnel, PersonnelConnecte;
};

TAppuisActualite AppuisActualite(TBaseEcoleEssai &ABase, bool AConnecte) {
    TAppuisActualite a{};
    a.Categorie = ABase.XiInternetCategorie->Creer(
        TypeInternetCategorie{0, OCIC_Utilisateur, QStringLiteral("Vie du collège 😀")});
    a.Personnel = PersonnelDeCopie(ABase, QStringLiteral("Roux"), 0);
    const uint32_t copie = CopieUtilisateurConnecte(ABase);
    // With AConnecte false the member is still created but has the link 0, so the fallback on the
    // connected user finds no member to designate.
    a.PersonnelConnecte = PersonnelDeCopie(ABase, QStringLiteral("Petit"), AConnecte ? copie : 0);
    return a;
}

// The dates differ from one another and the creation date has a fraction of a day, so a swap of
// fields or a lost time of day would show up in a comparison.
TypeInternetActualite Actualite(uint32_t ACategorie, TypeGenreIndividuAuteur AGenre,
                                uint32_t AAuteur) {
    TypeInternetActualite a{};
    a.NumeroCategorie = ACategorie;
    a.Titre = QStringLiteral("Sortie au musée 😀");
    a.DateCreation = 45000.25;
    a.DateDePublicationDebut = 45001;
    a.DateDePublicationFin = 45010;
    a.InfoPubliee = true;
    a.ReponseAnonyme = true;
    a.GenreIndividu = AGenre;
    a.NumeroIndividu = AAuteur;
    a.AliasDestinataires = QStringLiteral("Les 3e");
    return a;
}

// Searches by stored ident, which is known in advance for a hand-made record, whereas the number
// is given by the base. An ident that was not read gives null, so callers assert before using the
// result.
const TypeInternetActualite *ActualiteLue(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiInternetActualite->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiInternetActualite->GetArticleExistant(n) : nullptr;
}

// An older record of any layout, its author and content set.
template <class TNet>
TNet ActualiteAncienne(uint32_t AIdent, uint32_t ACategorie, TypeGenreIndividuAuteur AGenre,
                       uint32_t AAuteur) {
    // The fields set without a condition must exist in each layout used as TNet; those that only
    // some layouts have are guarded below, at compile time, so one helper serves the three older
    // records.
    TNet n{};
    n.Ident = AIdent;
    n.IdentCategorie = ACategorie;
    n.GenreReponse = ChoixMultiple;
    n.Titre = QStringLiteral("Sondage cantine");
    n.Texte = QStringLiteral("Quel menu ? 😀");
    n.DateCreation = 44000.5;
    n.DateDePublicationDebut = 44001;
    n.DateDePublicationFin = 44002;
    n.InfoPubliee = true;
    n.TailleReponse = 80;
    n.IdentEnumere = 9;
    n.GenreIndividu = AGenre;
    n.IdentIndividu = AAuteur;
    // Set to true wherever the layout has it, so that a false read from a file of 25 can only come
    // from the reading and not from the sample.
    if constexpr (requires { n.ReponseAnonyme; }) n.ReponseAnonyme = true;
    // The aliases of an older record must not reach the article: FormesAnciennes expects an empty
    // string even where this text was stored.
    if constexpr (requires { n.AliasDestinataires; })
        n.AliasDestinataires = QStringLiteral("perdu");
    // One condition covers two fields: a layout with Signataire must also have TitreQuestion, or
    // this template does not compile for it.
    if constexpr (requires { n.Signataire; }) {
        n.Signataire = QStringLiteral("Le principal");
        n.TitreQuestion = QStringLiteral("Question");
    }
    return n;
}

} // namespace

// Every field travels; the author through the staff or the teachers' table.
TEST(NetInternetActualite, AllerRetour) {
    TBasesEcole b;
    const TAppuisActualite a = AppuisActualite(*b.Base, true);
    b.Base->XiInternetActualite->Creer(Actualite(a.Categorie, GIA_Personnel, a.Personnel));
    TypeInternetActualite prof =
        Actualite(a.Categorie, GIA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne());
    // The second item takes the opposite values of the first, both flags false and no aliases, so
    // a field that always came back with one fixed value would be caught.
    prof.ReponseAnonyme = prof.InfoPubliee = false;
    prof.AliasDestinataires.clear();
    b.Base->XiInternetActualite->Creer(prof);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The file brings the category and the staff.
                                      AppuisActualite(*ACible.Base, true);
                                      ACible.Base->XiInternetCategorie->Vider();
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");
}

// An author of another genre than a staff member or a teacher keeps its genre and stands for
// the connected user's staff member, nobody when no member is linked to that user; with the
// genre error on writing and on reading.
TEST(NetInternetActualite, AuteurParDefaut) {
    // Linked or not, crossed with two genres, gives four independent runs; the trace names the one
    // that failed.
    for (const bool connecte : {true, false}) {
        for (const TypeGenreIndividuAuteur genre : {GIA_Administratif, GIA_Eleve}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(connecte).arg(int(genre)).toStdString());
            TBasesEcole source;
            const TUtilisateurConnecteEssai utilisateursSource(*source.Base);
            const TAppuisActualite a = AppuisActualite(*source.Base, connecte);
            // A genre the checked creation refuses: made as a reading would, for its writing.
            TypeInternetActualite act = Actualite(a.Categorie, genre, 0);
            CreerSansVerification(*source.Base->XiInternetActualite, act);
            QString erreurs;
            const QByteArray section = source.Ecrire(&erreurs);
            // The author is also resolved on writing, so the error already appears here, before
            // anything is read.
            EXPECT_EQ(erreurs.count(KRefusAuteur), 1) << erreurs.toStdString();

            TBasesEcole cible(false);
            const TUtilisateurConnecteEssai utilisateursCible(*cible.Base);
            // The expected number is taken from the target's own supports, before the staff is
            // withdrawn and brought back by the section; the member read must therefore recover
            // the same number.
            const TAppuisActualite c = AppuisActualite(*cible.Base, connecte);
            RetirerPersonnels(cible);
            erreurs = cible.Lire(section);
            EXPECT_EQ(erreurs.count(KRefusAuteur), 1) << erreurs.toStdString();
            const TCardinalDynArray n = cible.Base->XiInternetActualite->TousLesNumeros();
            ASSERT_EQ(n.size(), 1) << erreurs.toStdString();
            const TypeInternetActualite *lu =
                cible.Base->XiInternetActualite->GetArticleExistant(n.first());
            // Genre and number no longer agree here: a pupil genre may stand beside a staff
            // member's number. Code that uses the number must not look it up in the pupils' table
            // on the strength of the genre.
            EXPECT_EQ(lu->GenreIndividu, genre);
            EXPECT_EQ(lu->NumeroIndividu, connecte ? c.PersonnelConnecte : 0u);
            EXPECT_EQ(lu->Titre, act.Titre);
        }
    }
}

// Each older layout: the content goes to the news converter; no aliases; the author by
// layout (below 27 the administration writes as a staff member, nobody in particular, and
// without an error; from 27 it keeps its genre and stands for the connected user's staff
// member, with the error); below 26 no anonymous answers.
TEST(NetInternetActualite, FormesAnciennes) {
    // One row gives the version and genre stored, then what must be read: the genre, which author,
    // the number of genre errors and the anonymous flag.
    struct TCas {
        TypeVersion Version;
        TypeGenreIndividuAuteur GenreStocke;
        TypeGenreIndividuAuteur GenreLu;
        bool AuteurConnecte; // else the stored staff member, or nobody for the administration
        int32_t Refus;
        bool ReponseAnonyme;
    };
    // The same GIA_Administratif gives two results: at 2016 it is kept, with the connected member
    // and one error; at 26 it becomes GIA_Personnel with nobody and no error. GIA_Responsable at
    // 26 is also turned into GIA_Personnel with nobody, but with one error, since only the
    // administration is accepted silently.
    const TCas cas[] = {
        {{2016, 0, 0, 0}, GIA_Personnel, GIA_Personnel, false, 0, true},
        {{2016, 0, 0, 0}, GIA_Administratif, GIA_Administratif, true, 1, true},
        {{26, 0, 0, 0}, GIA_Personnel, GIA_Personnel, false, 0, true},
        {{26, 0, 0, 0}, GIA_Administratif, GIA_Personnel, false, 0, true},
        {{26, 0, 0, 0}, GIA_Responsable, GIA_Personnel, false, 1, true},
        {{25, 0, 0, 0}, GIA_Personnel, GIA_Personnel, false, 0, false},
        {{25, 0, 0, 0}, GIA_Administratif, GIA_Personnel, false, 0, false},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(c.Version.EnChaine())
                         .arg(int(c.GenreStocke))
                         .toStdString());
        TBasesEcole cible(false, c.Version);
        const TUtilisateurConnecteEssai utilisateurs(*cible.Base);
        const TAppuisActualite a = AppuisActualite(*cible.Base, true);
        const TPtr<TConvertisseurActualiteEssai> convertisseur =
            Creer<TConvertisseurActualiteEssai>();
        // The converter has to be registered under this name before Lire is called, because the
        // contents are handed over during the reading. The local pointer is kept so that what it
        // received can be examined afterwards.
        cible.Net->Convertisseurs()->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurActualiteAvant2017),
            TPtr<IInterface>(convertisseur->CommeInterface()));
        const uint32_t categorie = cible.Base->XiInternetCategorie->IdentDeNumero(a.Categorie);
        // A staff author is stored by its real ident. For the other genres 77 is only a filler:
        // the expected author below is the connected member or 0, so this ident must never be
        // resolved.
        const uint32_t auteur = c.GenreStocke == GIA_Personnel
                                    ? cible.Base->XiPersonnel->IdentDeNumero(a.Personnel)
                                    : 77;
        QByteArray section;
        // The record type must match the layout that the target expects for its version. The tests
        // go from the oldest up, so 25 takes the first branch, 26 the second and 2016 the last.
        if (c.Version < TypeVersion{26})
            section = FichierAncien<TypeNetInternetActualiteAvant26>(
                KTagActualite, {ActualiteAncienne<TypeNetInternetActualiteAvant26>(
                                   31, categorie, c.GenreStocke, auteur)});
        else if (c.Version < TypeVersion{27})
            section = FichierAncien<TypeNetInternetActualiteAvant27>(
                KTagActualite, {ActualiteAncienne<TypeNetInternetActualiteAvant27>(
                                   31, categorie, c.GenreStocke, auteur)});
        else
            section = FichierAncien<TypeNetInternetActualiteAvant2017>(
                KTagActualite, {ActualiteAncienne<TypeNetInternetActualiteAvant2017>(
                                   31, categorie, c.GenreStocke, auteur)});
        const QString erreurs = cible.Lire(section);
        EXPECT_EQ(erreurs.count(KRefusAuteur), c.Refus) << erreurs.toStdString();
        // When no refusal is expected the whole error text must be empty, which is stricter than
        // counting one message; it also shows that the converter was found.
        if (!c.Refus) {
            EXPECT_EQ(erreurs.toStdString(), "");
        }

        const TypeInternetActualite *lu = ActualiteLue(cible, 31);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroCategorie, a.Categorie);
        EXPECT_EQ(lu->Titre, QStringLiteral("Sondage cantine"));
        EXPECT_EQ(lu->DateCreation, 44000.5);
        EXPECT_EQ(lu->DateDePublicationDebut, 44001);
        EXPECT_EQ(lu->DateDePublicationFin, 44002);
        EXPECT_TRUE(lu->InfoPubliee);
        EXPECT_EQ(lu->ReponseAnonyme, c.ReponseAnonyme);
        // Empty for each version, including the layouts where the sample stored a text.
        EXPECT_EQ(lu->AliasDestinataires, QString());
        EXPECT_EQ(lu->GenreIndividu, c.GenreLu);
        // The connected member takes precedence, then the stored staff genre, then nobody. For 26
        // with GIA_Responsable, the flag is false and the genre is not staff, so 0 is expected
        // although a linked member exists.
        const uint32_t attendu = c.AuteurConnecte                 ? a.PersonnelConnecte
                                 : c.GenreStocke == GIA_Personnel ? a.Personnel
                                                                  : 0u;
        EXPECT_EQ(lu->NumeroIndividu, attendu);

        // The content leaves by this path: text, answer genre and answer size are delivered once,
        // tied to the item by its stored ident 31 and not by its number in the base.
        ASSERT_EQ(convertisseur->Donnees.size(), 1);
        const TypeDonneeActualite &d = convertisseur->Donnees.first();
        EXPECT_EQ(d.IdentActu, 31u);
        EXPECT_EQ(d.GenreReponse, ChoixMultiple);
        EXPECT_EQ(d.Texte, QStringLiteral("Quel menu ? 😀"));
        EXPECT_EQ(d.TailleReponse, 80u);
    }
}

// Without the news converter an older item is read whole but its content is lost: one error
// for the table says so.
TEST(NetInternetActualite, SansConvertisseur) {
    // No converter is added to this base, which is the only preparation the case needs; the layout
    // is the one for 26.
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TAppuisActualite a = AppuisActualite(*cible.Base, false);
    const uint32_t categorie = cible.Base->XiInternetCategorie->IdentDeNumero(a.Categorie);
    // GIA_Administratif with the author 0 raises no genre error in this layout, so the author does
    // not disturb the case.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetInternetActualiteAvant27>(
        KTagActualite,
        {ActualiteAncienne<TypeNetInternetActualiteAvant27>(5, categorie, GIA_Administratif, 0)}));
    EXPECT_EQ(erreurs.count(KContenusPerdus), 1) << erreurs.toStdString();
    // The item must survive the loss of its content, title included: the missing converter costs
    // the text and not the article.
    ASSERT_NE(ActualiteLue(cible, 5), nullptr);
    EXPECT_EQ(ActualiteLue(cible, 5)->Titre, QStringLiteral("Sondage cantine"));
}

// The current record's bytes, field by field in the file's order.
TEST(NetInternetActualite, OctetsEnregistrement) {
    // Neighbouring values of the same type differ, 3 and 4 for the idents, 1.5, 2.0 and 3.0 for
    // the dates, true then false for the flags, so two fields exchanged in the layout would change
    // the bytes.
    const TypeNetInternetActualite n{3,
                                     4,
                                     QStringLiteral("T"),
                                     1.5,
                                     2.0,
                                     3.0,
                                     true,
                                     false,
                                     GIA_Professeur,
                                     9,
                                     QStringLiteral("A")};
    // Copies the eight bytes of the double as they lie in memory, with no conversion or rounding.
    const auto dbl = [](double AValeur) {
        return QByteArray(reinterpret_cast<const char *>(&AValeur), sizeof AValeur);
    };
    // The three middle bytes are the published flag, the anonymous flag and the author's genre,
    // one byte each. The explicit length 3 is required because the second byte is zero, and a
    // QByteArray built from the literal alone would stop there.
    const QByteArray attendu = OctetsU32(3) + OctetsU32(4) + OctetsChaine(QStringLiteral("T")) +
                               dbl(1.5) + dbl(2.0) + dbl(3.0) + QByteArray("\x01\x00\x03", 3) +
                               OctetsU32(9) + OctetsChaine(QStringLiteral("A"));
    // Compared as hexadecimal text so that a failure prints readable bytes and shows where the two
    // sequences part.
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(), attendu.toHex().toStdString());
}

// Stored from 20 in a Dizudo or Tav base, always in the others.
TEST(NetInternetActualite, VersionsSelonProduit) {
    // The pairs at 19 and 20 frame the threshold of the two products that have one; PKV_DORVANE is
    // tried at 10 only, where the table must already exist. An empty text means that no case
    // differed.
    EXPECT_EQ(CasStockageFaux(KTagActualite, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                              {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                              {PKV_TAV, {19, 0, 0, 0}, false},
                                              {PKV_TAV, {20, 0, 0, 0}, true},
                                              {PKV_DORVANE, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
