/*
 * Fake services for forecast class structures and forecast courses, with helpers that create the
 * rows they work on. Each service method notes its call in Appels, then applies it directly to the
 * tables of the base, so a test can check both what was asked and what resulted. Refuser and
 * Inerte make a call fail or have no effect. The helpers create rows in order of dependence and
 * return their numbers.
 */
#include "verify/previsionnel/EssaiPrevisionnel.h"

#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"

#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/StructureClassePrev.h"

#include "core/socle/Exceptions.h"

using namespace Qt::StringLiterals;

TFauxServiceStructureClassePrev::TFauxServiceStructureClassePrev(TBaseViVur &ABase)
    : TObjetInterfacable(true), FBase(ABase) {}

void TFauxServiceStructureClassePrev::Supprimer(uint32_t AStructure) {
    Appels << u"Supprimer %1"_s.arg(AStructure);
    // The links go before the structure, so that none is left pointing to a deleted one.
    FBase.XiRelationStructureServiceClassePrev->SupprimerNumeros(
        FBase.XiRelationStructureServiceClassePrev->RelationsDeStructure(AStructure));
    FBase.XiStructureClassePrev->SupprimerNumeros({AStructure});
}

void TFauxServiceStructureClassePrev::ModifierNombreStructures(uint32_t AStructure,
                                                               uint32_t ANombre) {
    Appels << u"ModifierNombreStructures %1 %2"_s.arg(AStructure).arg(ANombre);
    TypeStructureClassePrev s = FBase.XiStructureClassePrev->GetExistant(AStructure);
    s.NombreStructures = ANombre;
    FBase.XiStructureClassePrev->Modifier(AStructure, s);
}

void TFauxServiceStructureClassePrev::SupprimerLeRegroupement(uint32_t AStructure) {
    Appels << u"SupprimerLeRegroupement %1"_s.arg(AStructure);
    // The refusal comes after the note and before any deletion: the call is seen, the links stay
    // whole.
    if (Refuser) throw Exception(u"Regroupement verrouillé"_s);
    TCardinalDynArray liens =
        FBase.XiRelationStructureServiceClassePrev->RelationsDeStructure(AStructure);
    // The first link is kept and the others go: of 4, 7 and 9, only 4 remains. removeFirst needs a
    // non-empty list, hence the test.
    if (!liens.isEmpty()) liens.removeFirst();
    FBase.XiRelationStructureServiceClassePrev->SupprimerNumeros(liens);
}

TFauxServiceCoursPrevisionnel::TFauxServiceCoursPrevisionnel(TBaseViVur &ABase)
    : TObjetInterfacable(true), FBase(ABase) {}

void TFauxServiceCoursPrevisionnel::CreerPourService(uint32_t AService, uint32_t AAlignement) {
    Appels << u"CreerPourService %1"_s.arg(AService);
    // The values are given by position, so they depend on the order of the record's fields. The
    // alignment is stored but not noted.
    FBase.XiCoursPrevisionnel->Creer({0, 0, AService, AAlignement, {}});
}

void TFauxServiceCoursPrevisionnel::Supprimer(uint32_t ACours) {
    Appels << u"Supprimer %1"_s.arg(ACours);
    FBase.XiCoursPrevisionnel->SupprimerNumeros({ACours});
}

TPtr<IResultat> TFauxServiceCoursPrevisionnel::SupprimerTableau(std::span<const uint32_t> ACours,
                                                                TypeOptionOperationTableau) {
    const TCardinalDynArray cours(ACours.begin(), ACours.end());
    QStringList numeros;
    for (const uint32_t n : cours) numeros << QString::number(n);
    // The numbers are noted in the order received, as in "SupprimerTableau 4 7"; the option is
    // ignored.
    Appels << u"SupprimerTableau "_s + numeros.join(u' ');
    FBase.XiCoursPrevisionnel->SupprimerNumeros(cours);
    return nullptr;
}

void TFauxServiceCoursPrevisionnel::ModifierSurModele(uint32_t ACours,
                                                      TypeCoursPrevisionnel &ARecord) {
    Appels << u"ModifierSurModele %1"_s.arg(ACours);
    // With Inerte the call is noted but the row keeps its old values.
    if (!Inerte) FBase.XiCoursPrevisionnel->Modifier(ACours, ARecord);
}

TFormationPrevisionnelleEssai CreerFormationPrevisionnelleEssai(TBaseViVur &ABase) {
    TypeNiveau n;
    ABase.XiNiveau->ValeursParDefautDe(n);
    n.Libelle = u"6e"_s;
    TypeMEF m;
    ABase.XiMEF->ValeursParDefautDe(m);
    m.Formation = m.Libelle = u"6EME"_s;
    // The level must exist first: its number goes into the MEF and then into the class, which thus
    // share it.
    m.NumeroNiveau = ABase.XiNiveau->Creer(n);
    TFormationPrevisionnelleEssai f;
    f.MEF = ABase.XiMEF->Creer(m);
    f.Classe = ABase.XiClassePrev->Creer(TypeClassePrev{0, u"6A"_s, m.NumeroNiveau, true});
    ABase.XiRelationClassePrevMEF->Creer({0, f.Classe, f.MEF, 30});
    return f;
}

uint32_t CreerRelationMatiereMEFEssai(TBaseViVur &ABase, uint32_t AMEF, int32_t &ANumeroMatiere,
                                      uint32_t AMere, bool ADesactivee) {
    TypeMatiere s;
    ABase.XiMatiere->ValeursParDefautDe(s);
    // The caller's counter advances at each call, from 0 to M1, then M2, so codes stay distinct as
    // long as the same counter is passed.
    s.Code = s.Libelle = u"M%1"_s.arg(++ANumeroMatiere);
    TypeRelationMatiereMEF r;
    ABase.XiRelationMatiereMEF->ValeursParDefautDe(r);
    r.NumeroMEF = AMEF;
    r.NumeroMatiere = ABase.XiMatiere->Creer(s);
    r.Desactivee = ADesactivee;
    const uint32_t n = ABase.XiRelationMatiereMEF->Creer(r);
    r = ABase.XiRelationMatiereMEF->GetExistant(n);
    // Without a mother (AMere = 0) the relation is its own mother. Its number is known only once
    // it is created, hence the second write: relation 12 gets 12, or 5 if AMere is 5.
    r.NumeroRelationMere = AMere ? AMere : n;
    ABase.XiRelationMatiereMEF->Modifier(n, r);
    return n;
}
