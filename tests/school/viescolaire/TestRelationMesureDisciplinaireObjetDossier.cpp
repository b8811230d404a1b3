/*
 * Checks the links between disciplinary measures and the objects that motivate them, where a
 * measure is a number read together with its genre. The fixture creates objects, a punishment and
 * a file, and Lien joins them. The single test sets up three links, tries the refusals, then reads
 * the links from the measure's side and from the object's side.
 */
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/Punition.h"

using namespace Qt::StringLiterals;

namespace {
// Eleve1 is created with the fixture because both the punishment and the file need a pupil.
struct TMesuresEssai : TVieScolaireEssai {
    TXiRelationMesureDisciplinaireObjetDossier &M =
        *Base->XiRelationMesureDisciplinaireObjetDossier;
    uint32_t Eleve1 = Eleve(u"Durand"_s);

    uint32_t Objet(const QString &ALibelle) {
        TypeObjetDossier r;
        Base->XiObjetDossier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiObjetDossier->Creer(r);
    }
    uint32_t Punition() {
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        n.Libelle = u"Retenue"_s;
        TypePunition r{};
        r.NumeroEleve = Eleve1;
        r.NumeroNaturePunition = Base->XiNaturePunition->Creer(n);
        return Base->XiPunition->Creer(r);
    }
    uint32_t Dossier() {
        TypeDossier r;
        Base->XiDossier->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        return Base->XiDossier->Creer(r);
    }
    uint32_t Lien(TypeGenreMesureDisciplinaire AGenre, uint32_t AMesure, uint32_t AObjet) {
        // The genre travels with the measure's number, since a punishment and a file may bear the
        // same number in their own tables.
        return M.Creer(TypeRelationMesureDisciplinaireObjetDossier{0, AGenre, AMesure, AObjet});
    }
};
} // namespace

TEST_F(TMesuresEssai, MesureParGenre) {
    const uint32_t insulte = Objet(u"Insulte"_s), retard = Objet(u"Retards répétés"_s);
    const uint32_t p = Punition(), d = Dossier();
    // Two objects for one punishment and one object shared by two measures are all accepted; what
    // is refused below is the same genre, measure and object a second time.
    const uint32_t pInsulte = Lien(MD_Punition, p, insulte);
    const uint32_t pRetard = Lien(MD_Punition, p, retard);
    const uint32_t dInsulte = Lien(MD_Dossier, d, insulte);
    EXPECT_THROW(Lien(MD_Punition, p, insulte), EExceptionCreationImpossible);
    // The measure is looked for in the table of its genre.
    EXPECT_THROW(Lien(MD_Sanction, p, insulte), EExceptionReferencementInvalide);
    // Object 0 is refused as a missing reference, so a link can't be created without its object.
    EXPECT_THROW(Lien(MD_Punition, p, 0), EExceptionReferencementInvalide);
    // Links hold both ends: the punishment is kept by its two links, the object retard by pRetard
    // alone.
    EXPECT_THROW(Base->XiPunition->Supprimer({p}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiObjetDossier->Supprimer({retard}),
                 EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(M.RelationsDeMesure(p, MD_Punition), (TCardinalDynArray{pInsulte, pRetard}));
    // The number p has links, but under the punishment genre; asked for as a sanction it gives an
    // empty list.
    EXPECT_TRUE(M.RelationsDeMesure(p, MD_Sanction).isEmpty());
    EXPECT_EQ(M.RelationsDeMesure(d, MD_Dossier), TCardinalDynArray{dInsulte});
    EXPECT_EQ(M.ObjetsDossierDeMesure(p, MD_Punition).Items(),
              (TCardinalDynArray{insulte, retard}));
    // Without a genre the object gives its links to the punishment and to the file; the next line
    // keeps the file's alone.
    EXPECT_EQ(M.RelationsDObjetDossier(insulte), (TCardinalDynArray{pInsulte, dInsulte}));
    EXPECT_EQ(M.RelationsDObjetDossierEtGenre(insulte, MD_Dossier), TCardinalDynArray{dInsulte});
    EXPECT_EQ(M.MesuresDObjetDossier(insulte, MD_Punition).Items(), TCardinalDynArray{p});
    EXPECT_TRUE(M.MesuresDObjetDossier(retard, MD_Sanction).Items().isEmpty());
}
