/*
 * Checks what is kept for a pupil's brevet and school record when it is written, read back or
 * taken from an older layout. The helper creates the pupil and a staff member in the same order in
 * every base, so that the references in a file resolve in the base that reads it. Comment authors
 * are stored as a genre and an identifier, and a genre that is not accepted loses its author but
 * not its text. The tests on hand-built files insist on exactly one row before they look at its
 * fields.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetInfosBrevetEleve.h"
#include "stored/suivi/NetInfosLivretScolaireEleve.h"

#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/notation/Palier.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/suivi/InfosLivretScolaireEleve.h"

#include <gtest/gtest.h>

namespace {

// The pupils and the staff are not stored: made alike in every base.
struct TPersonnesInfos {
    uint32_t Eleve, Personnel;
};
// The returned numbers belong to ABase; a record for a file needs them turned into identifiers
// with IdentDeNumero. The staff member's login is created first, since the staff record stores its
// number.
TPersonnesInfos PersonnesInfos(TBaseEcoleEssai &ABase) {
    TPersonnesInfos p{};
    p.Eleve = ABase.CreerEleve(QStringLiteral("Leroy"));
    TypePersonnel s;
    ABase.XiPersonnel->ValeursParDefautDe(s);
    s.Nom = QStringLiteral("Principal");
    s.NumeroAuthentifiant = s.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(s.Nom);
    p.Personnel = ABase.XiPersonnel->Creer(s);
    return p;
}

const QString KTagBrevet = QStringLiteral("INFOSBREVETELEVE");
const QString KTagLivret = QStringLiteral("INFOSLIVRETSCOLAIREELEVE");

} // namespace

// The three comments keep their author by genre (the administration names nobody); the
// diploma data keep every field, the three marks one by one.
TEST(NetInfosLivretScolaireEleve, AllerRetour) {
    TBasesEcole b;
    const TPersonnesInfos p = PersonnesInfos(*b.Base);
    TypeInfosLivretScolaireEleve l{};
    l.NumeroEleve = p.Eleve;
    l.NumeroNiveau = b.Base->XiNiveau->GetNumeroNiveauPredefini(3);
    // Each comment has its own author genre, text and date, so two comments exchanged on the way
    // would be noticed.
    l.InfosAvisCommentaireCE = {GIA_Personnel, p.Personnel, QStringLiteral("Très bien 😀"), 45000};
    l.InfosAvisCommentaireEngagement = {GIA_Administratif, 0, QStringLiteral("Engagé"), 45001};
    l.InfosAvisCommentaireInvestissement = {GIA_Professeur,
                                            b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
                                            QStringLiteral("Oui"), 45002};
    b.Base->XiInfosLivretScolaireEleve->Creer(l);
    TypeInfosBrevetEleve r{};
    r.NumeroEleve = p.Eleve;
    // The brevet information refers to its cycle by number, so the cycle is created before the
    // record that names it.
    r.NumeroPalier =
        b.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
    r.DateAttestationSocle = 45010;
    r.Appreciation = QStringLiteral("Admis 😀");
    r.EnseignementComplement = tecLangueEtCultureAntiquite;
    r.NombreDePointsComplementaires = 20;
    // Three different marks reveal a swap, and 12.5 and 9.75 are exact in binary, so they can be
    // compared without rounding.
    r.TableauDeNotes = {12.5, 14, 9.75};
    r.Recu = TE_Oui;
    r.Mention = tmbBien;
    b.Base->XiInfosBrevetEleve->Creer(r);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The people must exist in the reading base before the file
                                      // is read, as both records name the pupil and one comment
                                      // names the staff member.
                                      PersonnesInfos(*ACible.Base);
                                      RetirerEleves(ACible);
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");
}

// A comment by a parent names nobody and is refused; the opinion is kept.
TEST(NetInfosLivretScolaireEleve, AuteurParent) {
    // An initialised base, because the record below names a predefined level.
    TBasesEcole cible;
    const TPersonnesInfos p = PersonnesInfos(*cible.Base);
    TypeNetInfosLivretScolaireEleve r{};
    r.Ident = 1;
    r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(p.Eleve);
    r.IdentNiveau =
        cible.Base->XiNiveau->IdentDeNumero(cible.Base->XiNiveau->GetNumeroNiveauPredefini(3));
    // Index 1 of the stored array is the engagement comment, which is the field examined after
    // reading. The two other comments keep their zero values.
    r.TableauAvisCommentaire[1] = {GIA_Responsable, 5, QStringLiteral("Parent"), 45000};
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetInfosLivretScolaireEleve>(KTagLivret, {r}));
    // The error is expected but must not cost the row: the assertions below find it with its text
    // and its pupil.
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article IndividuAuteur inexistant pour le genre")))
        << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiInfosLivretScolaireEleve->TousLesNumeros();
    // Stops the test when nothing was read, since first() must not be called on an empty list.
    ASSERT_EQ(n.size(), 1);
    const TypeInfosLivretScolaireEleve *lu =
        cible.Base->XiInfosLivretScolaireEleve->GetArticleExistant(n.first());
    // The identifier 5 given in the file is not kept, so the author number is 0 while the text
    // beside it remains.
    EXPECT_EQ(lu->InfosAvisCommentaireEngagement.NumeroIndividu, 0u);
    EXPECT_EQ(lu->InfosAvisCommentaireEngagement.Commentaire, QStringLiteral("Parent"));
    EXPECT_EQ(lu->NumeroEleve, p.Eleve);
}

// Between 27 and 2017 the exam marks are not taken over (0.0); below 27 the appreciation is
// empty and the general pillar relation stands for the out-of-core one.
TEST(NetInfosBrevetEleve, FormesAnciennes) {
    {
        TBasesEcole cible(true, {27, 0, 0, 0});
        const TPersonnesInfos p = PersonnesInfos(*cible.Base);
        const uint32_t palier =
            cible.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
        TypeNetInfosBrevetEleveAvant2017 r{};
        r.Ident = 2;
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(p.Eleve);
        r.IdentPalier = cible.Base->XiPalier->IdentDeNumero(palier);
        r.Appreciation = QStringLiteral("Bien");
        // The marks are non-zero on purpose: finding 0.0 three times after reading then proves
        // that they were dropped and not merely absent.
        r.TableauDeNotes = {15, 16, 17};
        r.Mention = tmbTresBien;
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetInfosBrevetEleveAvant2017>(KTagBrevet, {r}))
                      .toStdString(),
                  "");
        const TCardinalDynArray n = cible.Base->XiInfosBrevetEleve->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const TypeInfosBrevetEleve *lu =
            cible.Base->XiInfosBrevetEleve->GetArticleExistant(n.first());
        EXPECT_EQ(lu->TableauDeNotes, (TypeNotesEpreuveBrevet{0.0, 0.0, 0.0}));
        EXPECT_EQ(lu->Appreciation, QStringLiteral("Bien"));
        EXPECT_EQ(lu->Mention, tmbTresBien);
        // The cycle is compared by number, which shows that the identifier in the file led back to
        // the row created above.
        EXPECT_EQ(lu->NumeroPalier, palier);
    }
    {
        TBasesEcole cible(true, {26, 0, 0, 0});
        const TPersonnesInfos p = PersonnesInfos(*cible.Base);
        const uint32_t palier =
            cible.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
        // The values are given by position, so they depend on the order of the fields in the old
        // layout: the record's identifier 3, the pupil and the cycle come first and the date comes
        // last.
        const TypeNetInfosBrevetEleveAvant27 r{3,
                                               cible.Base->XiEleve->IdentDeNumero(p.Eleve),
                                               cible.Base->XiPalier->IdentDeNumero(palier),
                                               0,
                                               7,
                                               0,
                                               0,
                                               45020};
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetInfosBrevetEleveAvant27>(KTagBrevet, {r}))
                      .toStdString(),
                  "");
        const TCardinalDynArray n = cible.Base->XiInfosBrevetEleve->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const TypeInfosBrevetEleve *lu =
            cible.Base->XiInfosBrevetEleve->GetArticleExistant(n.first());
        EXPECT_EQ(lu->Appreciation, QString());
        // The last value of the record is read as the attestation date, here 45020.
        EXPECT_EQ(lu->DateAttestationSocle, 45020);
        EXPECT_EQ(lu->NumeroRelationElevePilierHorsSocle, 0u);
    }
}
