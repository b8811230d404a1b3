/*
 * Checks that a request for works keeps its fields through a write and a read, and that a record
 * of the layout before 2017 is still understood. A request points to a room, a nature and a
 * person, so those rows are created or looked up first and the request is built from their
 * numbers. For the old layout the numbers are turned into idents of the target base, which then
 * reads the record back into numbers.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/intendance/NetDemandeTravaux.h"

#include "school/classes/Salle.h"
#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/NatureTravaux.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// Defaults come first, so that the name and the site set afterwards stand. Returns the number of
// the room, which the callers put in the request's place.
uint32_t SalleDemande(TBaseEcoleEssai &ABase) {
    TypeSalle s;
    ABase.XiSalle->ValeursParDefautDe(s);
    s.Nom = QStringLiteral("Atelier");
    s.NumeroSite = 0;
    return ABase.XiSalle->Creer(s);
}

// A stored request of a 2016 file, by the unnamed teacher, in the first room.
TypeNetDemandeTravauxAvant2017 AncienneDemande(const TBasesEcole &AB, uint8_t AGenreLieu,
                                               uint32_t ASalle) {
    // The idents are taken from AB, so the record makes sense only when read into that same base,
    // and the room has to be there already.
    TypeNetDemandeTravauxAvant2017 r{};
    r.Ident = 1;
    r.DateDemande = 42500;
    r.GenreDemandeur = GIA_Professeur;
    r.IdentDemandeur =
        AB.Base->XiProfesseur->IdentDeNumero(AB.Base->XiProfesseur->NumeroProfesseurNonDesigne());
    r.Detail = QStringLiteral("Fuite");
    // The genre comes in as a plain byte, so that a test can store a value the program does not
    // know.
    r.GenreLieu = TypeGenreLieuIntendance(AGenreLieu);
    r.IdentLieu = AB.Base->XiSalle->IdentDeNumero(ASalle);
    r.Etat = tea_Accepte;
    r.Commentaire = QStringLiteral("Vu");
    return r;
}

} // namespace

TEST(NetDemandeTravaux, AllerRetour) {
    TBasesEcole b;
    TypeDemandeTravaux d;
    b.Base->XiDemandeTravaux->ValeursParDefautDe(d);
    d.DateDemande = 45000;
    d.Lieu = TypeLieuIntendance::Create(GLI_Salle, SalleDemande(*b.Base));
    d.NumeroNature = b.Base->XiNatureTravaux->Creer(
        TypeNatureTravaux{0, OCNT_Utilisateur, QStringLiteral("Plomberie")});
    d.GenreDemandeur = GIA_Professeur;
    d.NumeroDemandeur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    d.Detail = QStringLiteral("Robinet 😀");
    d.DateProgrammation = 45002;
    d.Etat = tea_Realise;
    d.DateRealisation = 45003;
    d.Commentaire = QStringLiteral("Fait");
    d.Remarque = QStringLiteral("Joint changé");
    b.Base->XiDemandeTravaux->Creer(d);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A 2016 request reads with an empty remark and its room; a place genre past the list gives no
// place, the request kept.
TEST(NetDemandeTravaux, FormeAvant2017EtGenreDeLieu) {
    // An empty erreur means that the read must report nothing; otherwise the report must contain
    // that text.
    const struct {
        uint8_t genreLieu;
        bool lieuLu;
        const char *erreur;
    } cas[] = {{GLI_Salle, true, ""},
               {2, false, "Article LieuIntendance inexistant pour le genre"}};
    for (const auto &c : cas) {
        TBasesEcole cible(true, {2016, 0, 0, 0});
        const uint32_t salle = SalleDemande(*cible.Base);
        const QString erreurs = cible.Lire(FichierAncien<TypeNetDemandeTravauxAvant2017>(
            QStringLiteral("DEMANDETRAVAUX"), {AncienneDemande(cible, c.genreLieu, salle)}));
        if (*c.erreur) {
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        } else {
            EXPECT_EQ(erreurs.toStdString(), "");
        }
        const TCardinalDynArray n = cible.Base->XiDemandeTravaux->TousLesNumeros();
        // One row is expected in both cases: the unknown genre 2 costs the request its place, not
        // its existence.
        ASSERT_EQ(n.size(), 1) << erreurs.toStdString();
        const TypeDemandeTravaux *d = cible.Base->XiDemandeTravaux->GetArticleExistant(n.first());
        EXPECT_EQ(d->Remarque, QString());
        EXPECT_EQ(d->Detail, QStringLiteral("Fuite"));
        EXPECT_EQ(d->Etat, tea_Accepte);
        EXPECT_EQ(d->NumeroDemandeur, cible.Base->XiProfesseur->NumeroProfesseurNonDesigne());
        // With GLI_Salle the place is the room just created. With genre 2 the expected place is
        // still of genre GLI_Salle, but with number 0, so a lost place does not keep the stored
        // genre.
        EXPECT_EQ(d->Lieu, TypeLieuIntendance::Create(GLI_Salle, c.lieuLu ? salle : 0));
    }
}
