/*
 * Carries class parts, with their class, partition and links to other parts, between the base, the
 * container and the XML element. Writing into a base takes two passes: EcritureBase creates each
 * part and keeps its number in FRes, then EcritureRelationsBase links parts by those numbers. The
 * second pass must start only when all the parts exist, since a link may name a part written
 * later. Classes and partitions have to be in the base before the first pass.
 */
#include "services/infobase/ConteneurPartieDivision.h"

#include "services/contrats/ServicePartieDeClasse.h"
#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"
#include "services/parties/ServiceRelationPartiesDeClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"

#include "data/base/ServicesBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

// Get may answer null for an unknown number, so the pointer is tested before the field; an unknown
// part and a ghost part are both refused.
bool TConteneurPartieDivision::EstRessourceCorrecte(TBaseXi &ABase, uint32_t ANumero, uint32_t) {
    const TypePartieDeClasse *p = BaseEcoleConteneur(ABase).XiPartieDeClasse->Get(ANumero);
    return p && p->Fantomitude == fPartieNonFantome;
}

void TConteneurPartieDivision::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypePartieDeClasse p = b.XiPartieDeClasse->GetExistant(ANumero);
    FNom = p.Nom;
    // The class is looked up without a test for 0, while a partition is optional and its 0 is kept
    // as none.
    FNumeroClasse = NumeroEquivalentBase(TConteneurClasse::NomNoeudXML(), p.NumeroClasse, 0);
    FNumeroPartition =
        p.NumeroPartition != 0
            ? NumeroEquivalentBase(TConteneurPartition::NomNoeudXML(), p.NumeroPartition, 0)
            : 0;
    FEffectif = p.Effectif;
    FRelationsParties.clear();
    const TXiRelationPartiesDeClasse &liens = *b.XiRelationPartiesDeClasse;
    for (const uint32_t l : liens.RelationsDePartie(ANumero)) {
        const TypeRelationPartiesDeClasse *r = liens.Get(l);
        // Only the rows where this part comes first are kept. For parts 5 and 9, the row 5 to 9 is
        // read with part 5 and the row 9 to 5 with part 9, so neither is recorded twice. Rows
        // without a second part are passed over.
        if (!r || r->NumeroPartie1 != ANumero || r->NumeroPartie2 == 0) continue;
        const uint32_t autre = NumeroEquivalentBase(NomNoeudXML(), r->NumeroPartie2, 0);
        // A linked part without a container is dropped, so a link read from a base never points to
        // 0.
        if (autre != 0) FRelationsParties.append({autre, r->Obligatoire});
    }
}

uint32_t TConteneurPartieDivision::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    FRes = 0;
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    // The fields hold container ids, and the service needs the numbers these resources received in
    // this base.
    const uint32_t classe = NumeroEcritDansBase(TConteneurClasse::NomNoeudXML(), FNumeroClasse, 0);
    const uint32_t partition =
        FNumeroPartition != 0
            ? NumeroEcritDansBase(TConteneurPartition::NomNoeudXML(), FNumeroPartition, 0)
            : 0;
    const TPtr<IServicePartieDeClasse> parties = DonnerService<IServicePartieDeClasse>(b);
    uint32_t n = 0;
    parties->Creer(APrefixe + FNom, classe, partition, false, n);
    parties->ModifierEffectif(n, FEffectif);
    // EcritureRelationsBase uses this number as the first end of each link.
    FRes = n;
    return FRes;
}

void TConteneurPartieDivision::EcritureRelationsBase(TBaseXi &ABase, const QString &) {
    const TPtr<IServiceRelationPartiesDeClasse> liens =
        DonnerService<IServiceRelationPartiesDeClasse>(BaseEcoleConteneur(ABase));
    for (const TypeRelationPartiesAbstraite &r : FRelationsParties) {
        uint32_t cree = 0;
        // The part itself is already a base number, while the other end is still a container id
        // and needs translating. The number of the created link is not kept.
        liens->Creer(FRes, NumeroEcritDansBase(NomNoeudXML(), r.Partie, 0), r.Obligatoire, false,
                     cree);
    }
}

uint32_t TConteneurPartieDivision::LectureEcritureXML(bool AEcriture,
                                                      const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom,
                          NomParDefautConteneur(u"Partition"_s, id), false);
    // Copies receive the document's ids on reading, so that the fields take only translated ones.
    // On writing they carry the container ids out unchanged.
    uint32_t classe = FNumeroClasse, partition = FNumeroPartition;
    LectureEcritureCardinal(AEcriture, u"classe"_s, AElement, classe, 0, false);
    LectureEcritureCardinal(AEcriture, u"partition"_s, AElement, partition, 0, false);
    LectureEcritureCardinal(AEcriture, u"effectif"_s, AElement, FEffectif, 0, false);
    if (AEcriture) {
        for (const TypeRelationPartiesAbstraite &r : FRelationsParties) {
            TPtr<IElementXml> e;
            NoeudFils(e, true, true, u"RelationParties"_s, AElement);
            e->setAttribute(u"partie"_s, QString::number(r.Partie));
            // Written only when true; reading takes a missing attribute as false.
            if (r.Obligatoire) e->setAttribute(u"obligatoire"_s, u"true"_s);
        }
        return id;
    }
    FNumeroClasse = classe != 0 ? NumeroEquivalentXML(TConteneurClasse::NomNoeudXML(), classe) : 0;
    // Both failures end as 0, and the original value tells them apart: a missing or zero attribute
    // is reported as "absent", while 12 with no such class gives "= 12 : aucune classe du
    // document".
    if (FNumeroClasse == 0)
        LeverAttributInvalide(AElement, u"classe"_s,
                              classe == 0 ? u"absent"_s
                                          : u"= %1 : aucune classe du document"_s.arg(classe));
    // Here 0 is a valid result: a part without a partition is accepted, so nothing is raised as
    // for the class.
    FNumeroPartition =
        partition != 0 ? NumeroEquivalentXML(TConteneurPartition::NomNoeudXML(), partition) : 0;
    // Emptied before the children are read, so that a second reading does not add to the first.
    FRelationsParties.clear();
    for (const TPtr<IElementXml> &e : ElementsFils(AElement)) {
        if (e->nodeName() != u"RelationParties") continue;
        TypeRelationPartiesAbstraite r;
        r.Partie = NumeroEquivalentXML(NomNoeudXML(), LireCardinalRequis(e, u"partie"_s));
        LectureEcritureBoolean(false, u"obligatoire"_s, e, r.Obligatoire, false, false);
        FRelationsParties.append(r);
    }
    return id;
}

bool TConteneurPartieDivision::CompareInfo(TConteneur &AAutre) {
    if (typeid(AAutre) != typeid(TConteneurPartieDivision)) return false;
    auto &o = static_cast<TConteneurPartieDivision &>(AAutre);
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Nom"_s, o.FNom, FNom);
    // The other part's class id belongs to its own side, so it is translated before being compared
    // with this one. The partition below follows the same rule.
    if (NumeroEquivalentComparaison(TConteneurClasse::NomNoeudXML(), o.FNumeroClasse) !=
        FNumeroClasse)
        ComparerTexteConteneur(*this, NomNoeudXML(), u"NumeroClasse"_s,
                               QString::number(o.FNumeroClasse), QString::number(FNumeroClasse));
    if (NumeroEquivalentComparaison(TConteneurPartition::NomNoeudXML(), o.FNumeroPartition) !=
        FNumeroPartition)
        ComparerTexteConteneur(*this, NomNoeudXML(), u"NumeroPartition"_s,
                               QString::number(o.FNumeroPartition),
                               QString::number(FNumeroPartition));
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Effectif"_s, QString::number(o.FEffectif),
                           QString::number(FEffectif));
    return true;
}
