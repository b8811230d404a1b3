#pragma once

#include <cstdint>
#include <vector>

class TBaseXi;

// The open school bases of the process, one per displayed-base number (nil where none is
// open), and the number of the current one: the base of every service lookup of the
// processing objects. Main thread only. The bases are not owned: the list of open bases
// fills the array (TMajGlobalesTablesXi) and empties it before a base goes.
std::vector<TBaseXi *> &BasesOuvertes();
uint32_t NumeroBaseCourante();
void SetNumeroBaseCourante(uint32_t ANumero);
// The open base at the current number; nil when none.
TBaseXi *BaseCourante();
// The open base of a number; nil when none.
TBaseXi *BaseDeNumero(uint32_t ANumero);

// A temporary switch of the current number: Add keeps the current number and sets the
// new one, Extraire puts back the last kept. The destructor puts back whatever is still
// kept, so a switch survives an exception.
class TStockageNumeroBaseCourante {
public:
    TStockageNumeroBaseCourante() = default;
    explicit TStockageNumeroBaseCourante(uint32_t ANumero) { Add(ANumero); }
    TStockageNumeroBaseCourante(const TStockageNumeroBaseCourante &) = delete;
    TStockageNumeroBaseCourante &operator=(const TStockageNumeroBaseCourante &) = delete;
    ~TStockageNumeroBaseCourante();

    void Add(uint32_t ANumero);
    // False, nothing changed, when nothing is kept.
    bool Extraire();

private:
    std::vector<uint32_t> FNumeros;
};
