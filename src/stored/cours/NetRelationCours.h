#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationCours.h"

#include <QSet>

#include <cstdint>

// "RELATIONCOURS": a father course and one of its child courses.
struct TypeNetRelationCours {
    uint32_t Ident;
    uint32_t IdentCoursPere;
    uint32_t IdentCoursFils;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCours, TAV_CHAMP(Ident), TAV_CHAMP(IdentCoursPere),
                             TAV_CHAMP(IdentCoursFils))

// The child course takes the father its relation names, when the relation is read and when it
// is made or changed through the table. A relation that would make a cycle or give a child a
// father other than its first relation's leaves the course as it is: its child is its own
// father, or is the father of another relation, or another relation names the child already
// (the table's unique child index then refuses the row). Read from a file, such a row gives
// "Cours père invalide : <child's number>" and is kept for the verifiers; once the table is
// read the courses' fathers are made again (CoursLus::ReparerPeres), those children left out.
class TNetRelationCours : public TNetViVurType<TypeRelationCours, TypeNetRelationCours> {
    TAV_CLASSE(TNetRelationCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    TPtr<IErreur> AvantLectureTable() override;
    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;
    void ApresCreationArticle(uint32_t ANumero) override;
    void ApresModificationArticle(uint32_t ANumero) override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRelationCours &ANet,
                            TypeRelationCours &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationCours &AArticle,
                          TypeNetRelationCours &ANet, uint8_t AFlag, uint32_t ANumero) override;

private:
    // The children whose relation was refused while the table was read.
    QSet<uint32_t> FFilsRefuses;
};

// Stored in every base.
struct TInstanciateurRelationCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
