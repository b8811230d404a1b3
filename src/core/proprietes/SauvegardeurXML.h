#pragma once

#include "core/proprietes/Sauvegardeur.h"
#include "core/xml/DomXml.h"

TAV_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)

// The XML form of a property bag: one child element of the node per property, in the
// bag's order, its tag naming the kind ("Integer", "Cardinal", "Int64", "Double",
// "String", "Boolean", "Proprietes", "Set", "Blob", "TDateTime"), the attribute "nom" the
// property's name. Numbers, Booleans ("-1", "0") and dates (their day count) are in the
// attribute "val"; strings, sets (64 upper-case hexadecimal digits, byte 0 first) and
// blobs (two digits per byte) are the element's text; a nested bag is the element's
// children. A string of white space only gets xml:space="preserve" after "nom", so that
// neither the reader nor the layout of the file takes it for layout. On reading,
// "Extended" stands for "Double", and hexadecimal digits are upper case as they are
// written.
class TSauvegardeurXML : public TSauvegardeur {
public:
    // ANoeud: the node whose children the bag is (an element, or a document without root).
    explicit TSauvegardeurXML(const TPtr<INoeudXml> &ANoeud);

    // An unknown tag raises EExceptionSauvegardeurXML "Tag de type inconnu : %s", the bag
    // keeping the values read before it; a text that is not a value raises EConvertError.
    // Bags nest at most 256 levels below AProprietes, past which EExceptionSauvegardeurXML
    // "Les propriétés sont imbriquées sur plus de 256 niveaux.". The result does not count
    // the values of nested bags.
    int32_t Lire(TProprietes &AProprietes) override;
    // Strings that XML cannot carry are refused by the document (EExceptionDom).
    void Ecrire(const TProprietes &AProprietes) override;
    void Rewind() override;

    static void EcrireXML(const TProprietes &AProprietes, const TPtr<INoeudXml> &ANoeud);
    static int32_t LireXML(TProprietes &AProprietes, const TPtr<INoeudXml> &ANoeud);

private:
    TPtr<INoeudXml> FNoeud;
};
