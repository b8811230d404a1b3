/*
 * Pins three things the relation tables rely on in stored files: which tables exist for a given
 * product and version, which genres a 64-bit set admits, and the exact bytes of several records.
 * Each test walks a table of cases, so a new relation is covered by adding a row. The byte helpers
 * in the middle build the expected side of the last test by hand, apart from the serialisation
 * being checked.
 */
#include "stored/NetBaseEcoleEssai.h"
#include "stored/PresenceTablesEssai.h"

#include "stored/socle/NetRelationVuz.h"

#include "stored/cahierdetextes/NetRelationCahierDeTexteElement.h"
#include "stored/calendrier/NetRelationAlternancePeriodeCalendrierCalendrier.h"
#include "stored/conseils/NetRelationClasseResponsable.h"
#include "stored/conseils/NetRelationConseilCoursMaintenu.h"
#include "stored/cours/NetRelationAssouplissementMatiereRessource.h"
#include "stored/cours/NetRelationClasseMatiere.h"
#include "stored/familles/NetRelationBourseEleve.h"

#include <gtest/gtest.h>

// Which bases store which relation tables: the minimum version, by the product that wrote the
// base where it depends on it.
TEST(NetRelationVuz, StockageSelonProduitEtVersion) {
    VerifierPresenceTables({
        {PKV_TAV,
         {19, 0, 0, 0},
         {"RELATIONABSENCERESSOURCEPROF", "RELATIONCLASSEMATIERE", "RELATIONCLASSEMEF",
          "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "RELATIONCLASSEPREVMEF",
          "RELATIONCLASSESESSIONRENCONTRE", "RELATIONCOORDINATEURPOLEDISCIPLINAIRE",
          "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
         {"RELATIONCLASSEPILIERDECOMPETENCE", "RELATIONCLASSESIMULATION",
          "RELATIONCAHIERDETEXTEELEMENT", "RELATIONBOURSEELEVE"}},
        {PKV_DORVANE,
         {19, 0, 0, 0},
         {"RELATIONCLASSEMEF", "RELATIONCLASSEPILIERDECOMPETENCE", "RELATIONCLASSESIMULATION"},
         {"RELATIONABSENCERESSOURCEPROF", "RELATIONCLASSEMATIERE", "RELATIONCLASSEPREVMEF",
          "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "RELATIONCLASSESESSIONRENCONTRE",
          "RELATIONCOORDINATEURPOLEDISCIPLINAIRE"}},
        {PKV_DIZUDO,
         {19, 9, 0, 0},
         {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
         {"RELATIONCLASSEMEF", "RELATIONCLASSEPILIERDECOMPETENCE", "RELATIONABSENCERESSOURCEPROF"}},
        {PKV_TAV,
         {23, 0, 0, 0},
         {"RELATIONCAHIERDETEXTEELEMENT"},
         {"RELATIONBOURSEELEVE", "RELATIONBOURSEELEVEGEP", "RELATIONCLASSEPP",
          "RELATIONCONSEILCOURSMAINTENU"}},
        {PKV_TAV,
         {24, 0, 0, 0},
         {"RELATIONBOURSEELEVE", "RELATIONBOURSEELEVEGEP", "RELATIONCLASSEPP",
          "RELATIONCONSEILCOURSMAINTENU"},
         {"RELATIONCLASSEPREVPP", "RELATIONCLASSERESPONSABLE"}},
        // {24} is below {24, 0, 0, 0}.
        {PKV_TAV, {24}, {}, {"RELATIONBOURSEELEVE", "RELATIONCLASSEPP"}},
        {PKV_DIZUDO,
         {25, 0, 0, 0},
         {"RELATIONCLASSEPREVPP", "RELATIONCLASSERESPONSABLE", "RELATIONCLASSEMEF",
          "RELATIONCLASSEPILIERDECOMPETENCE"},
         {}},
    });
}

// An ordinal beyond the set's width is never allowed, whatever the file holds.
TEST(NetRelationVuz, GenresAdmis) {
    // Premiers(n) admits ordinals 0 to n - 1, so Premiers(11) takes 10 and refuses 11; the last
    // two sets are given as a raw mask with bit 5 alone. Ordinals 64 and 255 matter because
    // shifting a 64-bit value by 64 or more is undefined in C++: the bound has to be tested before
    // the shift, even for a full set.
    const struct {
        TEnsembleGenresVuz ensemble;
        uint32_t genre;
        bool admis;
    } cas[] = {
        {TEnsembleGenresVuz::Premiers(2), 0, true},
        {TEnsembleGenresVuz::Premiers(2), 1, true},
        {TEnsembleGenresVuz::Premiers(2), 2, false},
        {TEnsembleGenresVuz::Premiers(11), 10, true},
        {TEnsembleGenresVuz::Premiers(11), 11, false},
        {TEnsembleGenresVuz::Premiers(64), 63, true},
        {TEnsembleGenresVuz::Premiers(64), 64, false},
        {TEnsembleGenresVuz::Premiers(64), 255, false},
        {{uint64_t(1) << 5}, 5, true},
        {{uint64_t(1) << 5}, 4, false},
    };
    for (const auto &c : cas) EXPECT_EQ(c.ensemble.Contient(c.genre), c.admis) << c.genre;
}

namespace {
// Copies the value as it lies in memory, so the expected bytes follow the byte order of the
// machine running the test. QByteArray makes its own copy, which is why the callers may pass the
// address of a parameter.
QByteArray Octets(const void *AValeur, int ATaille) {
    return QByteArray(static_cast<const char *>(AValeur), ATaille);
}
// A negative weight keeps its two's complement form: -4 gives FC FF FF FF on a little-endian
// machine.
QByteArray OctetsI32(int32_t AValeur) { return Octets(&AValeur, 4); }
QByteArray OctetsDouble(double AValeur) { return Octets(&AValeur, 8); }
} // namespace

// The relations' records, field by field in the file's order: identifiers and counts on 4
// bytes, a signed weight on 4, a double on 8, an enumeration and a Boolean on one byte.
TEST(NetRelationVuz, OctetsDesEnregistrements) {
    // The twelve bytes shared by the records that begin with three 4-byte fields. The four bytes
    // of 0x01020304 all differ, so a swapped byte order shows; 7 and 9 differ so that exchanged
    // fields show too. Records with an enumeration among their first fields spell out their bytes
    // instead.
    const QByteArray debut = OctetsU32(0x01020304) + OctetsU32(7) + OctetsU32(9);
    // The fields follow one another without padding, unlike the structures in memory:
    // ConseilCoursMaintenu takes 12 + 4 + 4 + 1 = 21 bytes. Enumerations are written by their
    // value, and the two "Vide" ones used here give 1, not 0.
    const struct {
        const char *nom;
        QByteArray ecrits, attendus;
    } cas[] = {
        {"ClasseMatiere", OctetsEnregistrement(TypeNetRelationClasseMatiere{0x01020304, 7, 9, -4}),
         debut + OctetsI32(-4)},
        {"ClasseResponsable",
         OctetsEnregistrement(TypeNetRelationClasseResponsable{0x01020304, 7, 9, DCR_Suppleant}),
         debut + QByteArray(1, '\x01')},
        {"BourseEleve", OctetsEnregistrement(TypeNetRelationBourseEleve{0x01020304, 7, 9, 2.5}),
         debut + OctetsDouble(2.5)},
        {"BourseEleveAvant2017",
         OctetsEnregistrement(TypeNetRelationBourseEleveAvant2017_0_0{0x01020304, 7, 9}), debut},
        {"ConseilCoursMaintenu",
         OctetsEnregistrement(TypeNetRelationConseilCoursMaintenu{0x01020304, 7, 9, 40, 2, true}),
         debut + OctetsU32(40) + OctetsU32(2) + QByteArray(1, '\x01')},
        {"CahierDeTexteElement",
         OctetsEnregistrement(
             TypeNetRelationCahierDeTexteElement{0x01020304, 7, tGECDT_TravailAFaire, 9, -1, 0}),
         OctetsU32(0x01020304) + OctetsU32(7) + QByteArray(1, '\x01') + OctetsU32(9) +
             OctetsI32(-1) + OctetsU32(0)},
        {"AlternancePeriodeCalendrierCalendrier",
         OctetsEnregistrement(TypeNetRelationAlternancePeriodeCalendrierCalendrier{
             0x01020304, OCRAPCC_Vide, 7, 9, 0}),
         OctetsU32(0x01020304) + QByteArray(1, '\x01') + OctetsU32(7) + OctetsU32(9) +
             OctetsU32(0)},
        {"AssouplissementMatiereRessource",
         OctetsEnregistrement(TypeNetRelationAssouplissementMatiereRessource{
             0x01020304, OCRAMR_Vide, TypeDiagnostic(3), TypeGenreRessource::Classe, 7, 9}),
         OctetsU32(0x01020304) + QByteArray("\x01\x03\x02", 3) + OctetsU32(7) + OctetsU32(9)},
    };
    // Compared as hexadecimal text, so that a failure prints both byte sequences readably next to
    // the record's name.
    for (const auto &c : cas)
        EXPECT_EQ(c.ecrits.toHex().toStdString(), c.attendus.toHex().toStdString()) << c.nom;
}
