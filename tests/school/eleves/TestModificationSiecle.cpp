/*
 * Checks the tables that turn changes to a pupil or a guardian into rubric numbers, bit masks and
 * labels. Guardian changes can also be converted into pupil changes.
 */
#include "school/eleves/ModificationSiecle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ModificationSiecle, Rubriques) {
    // Three changes set only two bits, 2 and 10: 4 + 1024 = 1028.
    EXPECT_EQ(RubriquesDeModificationsEleve({msePrenom, mseSexe, mseEmail}), 1028u);
    EXPECT_EQ(RubriquesDeModificationsEleve({}), 0u);
    // This function gives the rubric's number, not a mask; 17 would be bit 17 in the masks above.
    EXPECT_EQ(RubriqueDeModificationEleve(mseScolariteActiveStatutEleve), 17u);
    EXPECT_EQ(RubriqueDeModificationEleve(TypeModificationSiecleEleve(47)), 0u);
    // A bit past the last change is not read.
    TypeModificationsSiecleEleve horsTable;
    // Bit 50 still fits in the set, which has 64 bits, so the conversion itself must stop at the
    // end of its table.
    horsTable.Inclure(TypeModificationSiecleEleve(50));
    EXPECT_EQ(RubriquesDeModificationsEleve(horsTable), 0u);

    const TypeModificationsSiecleResponsable responsable{msrCreation, msrVille};
    EXPECT_EQ(RubriquesDeModificationsResponsable(responsable), (1u << 20) | (1u << 21));
    EXPECT_EQ(ModificationsEleveDeModificationsResponsable(responsable),
              (TypeModificationsSiecleEleve{mseCreation, mseCoordResponsables}));
    EXPECT_EQ(ModificationEleveDeModificationResponsable(msrProfession), mseInfosResponsables);
    // The sizes fix the storage at 64 bits for pupils and 16 for guardians.
    EXPECT_EQ(sizeof(TypeModificationsSiecleEleve), 8u);
    EXPECT_EQ(sizeof(TypeModificationsSiecleResponsable), 2u);
}

TEST(ModificationSiecle, Textes) {
    EXPECT_EQ(LibelleRubriqueModificationSiecle(6), u"Création d'un nouvel élève"_s);
    EXPECT_EQ(LibelleRubriqueModificationSiecle(24), QString());
    EXPECT_EQ(LibelleModificationSiecleEleve(mseTelephonePortable), u"Téléphone portable"_s);
    EXPECT_EQ(LibelleModificationSiecleResponsable(msrAdressePrivee),
              u"Acceptation des courriers"_s);
    EXPECT_EQ(LibelleFamilleImportSIECLE(), u"Import depuis SIECLE"_s);
}
